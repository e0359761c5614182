// Prints, for each Go file named on the command line, the spans of its
// comment tokens and of its string, rune and raw-string tokens as Go's own
// scanner finds them: a line of JSON a file, with byte offsets.
package main

import (
	"bytes"
	"encoding/json"
	"fmt"
	"go/scanner"
	"go/token"
	"os"
)

type spans struct {
	File     string   `json:"file"`
	Comments [][2]int `json:"comments"`
	Strings  [][2]int `json:"strings"`
	Errors   int      `json:"errors"`
}

// The end of a token of literal text lit that begins at start in src: the
// scanner leaves the carriage returns out of some literals, so they are
// passed over where src has them and lit does not.
func end(src []byte, start int, lit string) int {
	at := start
	for i := 0; i < len(lit); at++ {
		if at >= len(src) {
			return len(src)
		}
		if src[at] == lit[i] {
			i++
		} else if src[at] != '\r' {
			return -1
		}
	}
	return at
}

func main() {
	out := json.NewEncoder(os.Stdout)
	for _, path := range os.Args[1:] {
		src, err := os.ReadFile(path)
		if err != nil {
			fmt.Fprintln(os.Stderr, err)
			os.Exit(1)
		}
		result := spans{File: path, Comments: [][2]int{}, Strings: [][2]int{}}
		fset := token.NewFileSet()
		file := fset.AddFile(path, fset.Base(), len(src))
		var s scanner.Scanner
		s.Init(file, src, func(token.Position, string) { result.Errors++ }, scanner.ScanComments)
		for {
			pos, tok, lit := s.Scan()
			if tok == token.EOF {
				break
			}
			if tok != token.COMMENT && tok != token.STRING && tok != token.CHAR {
				continue
			}
			start := file.Offset(pos)
			stop := end(src, start, lit)
			if stop < 0 || !bytes.HasPrefix(src[start:], []byte(lit[:1])) {
				fmt.Fprintf(os.Stderr, "%s: a token at %d is not its text\n", path, start)
				os.Exit(1)
			}
			if tok == token.COMMENT {
				result.Comments = append(result.Comments, [2]int{start, stop})
			} else {
				result.Strings = append(result.Strings, [2]int{start, stop})
			}
		}
		if err := out.Encode(result); err != nil {
			os.Exit(1)
		}
	}
}
