<?php
// Prints, for each PHP file named on the command line, the spans of its
// comments as PHP's own tokenizer (token_get_all) finds them: a line of JSON
// a file, with byte offsets.
//
//     php php_spans.php FILE...
foreach (array_slice($argv, 1) as $path) {
    $at = 0;
    $comments = [];
    foreach (token_get_all(file_get_contents($path)) as $token) {
        $text = is_array($token) ? $token[1] : $token;
        if (is_array($token) && ($token[0] === T_COMMENT || $token[0] === T_DOC_COMMENT)) {
            $comments[] = [$at, $at + strlen($text)];
        }
        $at += strlen($text);
    }
    echo json_encode(['file' => $path, 'comments' => $comments, 'errors' => 0,
                      'bytes' => true]), "\n";
}
