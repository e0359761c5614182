// Prints, for each Java file named on the command line, the spans of its
// comments and of its string, text block and character literals as javac's
// own scanner finds them: a line of JSON a file, with offsets in UTF-16
// code units. A comment is what stands between two tokens but blanks.
//
//     java --add-exports jdk.compiler/com.sun.tools.javac.parser=ALL-UNNAMED \
//          --add-exports jdk.compiler/com.sun.tools.javac.util=ALL-UNNAMED \
//          java_spans.java FILE...
import com.sun.tools.javac.parser.Scanner;
import com.sun.tools.javac.parser.ScannerFactory;
import com.sun.tools.javac.parser.Tokens.TokenKind;
import com.sun.tools.javac.util.Context;
import com.sun.tools.javac.util.Log;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

public class java_spans {
  // The comments between `from` and `to`, which hold nothing but comments and blanks.
  static void gap(String text, int from, int to, StringBuilder out) {
    for (int i = from; i < to;) {
      if (text.startsWith("//", i)) {
        int end = i;
        while (end < to && text.charAt(end) != '\n' && text.charAt(end) != '\r') ++end;
        span(out, i, end);
        i = end;
      } else if (text.startsWith("/*", i)) {
        int end = text.indexOf("*/", i + 2);
        end = end < 0 || end + 2 > to ? to : end + 2;
        span(out, i, end);
        i = end;
      } else {
        ++i;
      }
    }
  }

  static void span(StringBuilder out, int start, int end) {
    if (out.charAt(out.length() - 1) != '[') out.append(',');
    out.append('[').append(start).append(',').append(end).append(']');
  }

  public static void main(String[] args) throws Exception {
    for (String path : args) {
      String text = new String(Files.readAllBytes(Path.of(path)), StandardCharsets.UTF_8);
      Context context = new Context();
      StringWriter errors = new StringWriter();
      context.put(Log.errKey, new PrintWriter(errors));
      Scanner scanner = ScannerFactory.instance(context).newScanner(text, false);
      StringBuilder comments = new StringBuilder("["), strings = new StringBuilder("[");
      int at = 0;
      for (scanner.nextToken(); ; scanner.nextToken()) {
        var token = scanner.token();
        gap(text, at, token.kind == TokenKind.EOF ? text.length() : token.pos, comments);
        if (token.kind == TokenKind.EOF) break;
        if (token.kind == TokenKind.STRINGLITERAL || token.kind == TokenKind.CHARLITERAL) {
          int width = text.startsWith("\"\"\"", token.pos) ? 3 : 1;
          span(strings, token.pos + width, Math.max(token.pos + width, token.endPos - width));
        }
        at = token.endPos;
      }
      String name = path.replace("\\", "\\\\").replace("\"", "\\\"");
      System.out.println("{\"file\":\"" + name + "\",\"comments\":" + comments + "],\"strings\":"
                         + strings + "],\"errors\":" + (errors.toString().isEmpty() ? 0 : 1) + "}");
    }
  }
}
