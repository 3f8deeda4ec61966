// tablegen <csvname> <file.csv> <ClassName>: prints the table declaration.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/tablegen/table_code_gen.h"

// Exits with 2 on a wrong argument count, 1 when no table could be generated and 0 on success. A
// file that cannot be opened leaves the text unset, so it ends in the same message as an empty
// one.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: tablegen <csvname> <file.csv> <ClassName>\n");
    return 2;
  }
  std::optional<std::string> text;
  if (std::ifstream in(argv[2], std::ios::binary); in) {
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
  }
  std::optional<std::string> code = game::TableCodeGen::Generate(
      argv[1], text ? std::optional<std::string_view>(*text) : std::nullopt, argv[3]);
  if (!code) {
    std::fprintf(stderr, "tablegen: %s holds no CSV records\n", argv[2]);
    return 1;
  }
  std::fputs(code->c_str(), stdout);
  return 0;
}
