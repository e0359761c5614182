// Prints, for each Kotlin file named on the command line, the spans of its
// comments as the Kotlin compiler's own lexer finds them: a line of JSON a
// file, with offsets in UTF-16 code units, and whether it met a character
// it cannot read.
//
//     java -cp /usr/share/java/kotlin-compiler.jar:/usr/share/java/libtrove-intellij.jar \
//          kotlin_spans.java FILE...
import com.intellij.psi.TokenType;
import com.intellij.psi.tree.IElementType;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import org.jetbrains.kotlin.lexer.KotlinLexer;
import org.jetbrains.kotlin.lexer.KtTokens;

public class kotlin_spans {
  public static void main(String[] args) throws Exception {
    for (String path : args) {
      String text = new String(Files.readAllBytes(Path.of(path)), StandardCharsets.UTF_8);
      KotlinLexer lexer = new KotlinLexer();
      lexer.start(text);
      StringBuilder comments = new StringBuilder("[");
      int errors = 0;
      for (IElementType type; (type = lexer.getTokenType()) != null; lexer.advance()) {
        if (type == TokenType.BAD_CHARACTER) errors = 1;
        if (!KtTokens.COMMENTS.contains(type)) continue;
        if (comments.length() > 1) comments.append(',');
        comments.append('[').append(lexer.getTokenStart()).append(',').append(lexer.getTokenEnd()).append(']');
      }
      String name = path.replace("\\", "\\\\").replace("\"", "\\\"");
      System.out.println("{\"file\":\"" + name + "\",\"comments\":" + comments + "],\"errors\":" + errors + "}");
    }
  }
}
