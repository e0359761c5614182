// A procedural macro that prints where rustc's own lexer finds each token
// of what it is given: `rust_spans::spans! { N text }` writes to standard
// error, as a line of JSON, the byte ranges of N's text tokens, those of its
// literals and those of its doc comments, each relative to the text's first
// byte (one past the number N and a space), and expands to nothing.
//
//     rustc --edition=2021 --crate-type=proc-macro rust_spans.rs
extern crate proc_macro;

use proc_macro::{Delimiter, TokenStream, TokenTree};

// A span's byte range, read from its Debug form ("#0 bytes(12..15)"), the
// one way stable Rust gives it.
fn range(span: proc_macro::Span) -> (usize, usize) {
    let text = format!("{:?}", span);
    let inside = &text[text.find("bytes(").map(|at| at + 6).unwrap_or(0)..];
    let inside = &inside[..inside.find(')').unwrap_or(inside.len())];
    let (lo, hi) = inside.split_once("..").unwrap_or(("0", "0"));
    (lo.trim().parse().unwrap_or(0), hi.trim().parse().unwrap_or(0))
}

fn walk(stream: TokenStream, out: &mut Vec<(char, usize, usize)>) {
    for tree in stream {
        match tree {
            TokenTree::Group(group) => {
                if group.delimiter() != Delimiter::None {
                    let (lo, hi) = range(group.span_open());
                    out.push(('t', lo, hi));
                    let (lo, hi) = range(group.span_close());
                    out.push(('t', lo, hi));
                }
                walk(group.stream(), out);
            }
            TokenTree::Literal(literal) => {
                let (lo, hi) = range(literal.span());
                out.push(('l', lo, hi));
            }
            other => {
                let (lo, hi) = range(other.span());
                out.push(('t', lo, hi));
            }
        }
    }
}

#[proc_macro]
pub fn spans(input: TokenStream) -> TokenStream {
    let mut trees = input.into_iter();
    let (index, base) = match trees.next() {
        Some(TokenTree::Literal(number)) => (number.to_string(), range(number.span()).1 + 1),
        _ => return TokenStream::new(),
    };
    let mut found = Vec::new();
    walk(trees.collect(), &mut found);
    let spans: Vec<String> = found
        .iter()
        .map(|(kind, lo, hi)| format!("[\"{}\",{},{}]", kind, lo - base, hi - base))
        .collect();
    eprintln!("{{\"index\":{},\"spans\":[{}]}}", index, spans.join(","));
    TokenStream::new()
}
