# Shared by the source checks: a line of C++ with its comments and its string
# and character literals taken out, so that a rule looks at code alone. A
# block comment left open runs on through `inComment`, which the caller
# clears at each new file; `commentOnly` is set where the line lies wholly
# inside one.
function CodeOnly(line) {
  commentOnly = 0
  if (inComment) {
    if (!sub(/^([^*]|\*+[^*\/])*\*+\//, "", line)) {
      commentOnly = 1
      return ""
    }
    inComment = 0
  }
  gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
  gsub(/\047([^\047\\]|\\.)*\047/, "\047\047", line)
  gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", line)
  sub(/\/\/.*/, "", line)
  if (sub(/\/\*.*/, "", line)) inComment = 1
  return line
}
