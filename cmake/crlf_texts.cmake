# Writes each NAME.lf in `dir` as NAME.txt, its line ends CR LF, so that every
# editor on Windows shows its lines.
file(GLOB texts ${dir}/*.lf)
foreach(text IN LISTS texts)
  file(READ ${text} content)
  string(REPLACE "\n" "\r\n" content "${content}")
  get_filename_component(name ${text} NAME_WE)
  file(WRITE ${dir}/${name}.txt "${content}")
endforeach()
