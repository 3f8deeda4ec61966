#pragma once
// Packages a test adds to the shipped package table: appended after its last
// row, numbered on from it.
#include <string>
#include <vector>

namespace game::testing {

struct PackageLine {
  int package = 0;
  int item = 0;
  int howmany = 0;
  std::string isChoice = "False";
  int maxChoice = 0;
  std::string isRandom = "False";
  int randomCount = 0;
};

inline std::string AppendPackages(std::string text, const std::vector<PackageLine>& lines) {
  if (!text.empty() && text.back() != '\n') text += '\n';
  int num = -1;  // the header
  for (char c : text) num += c == '\n' ? 1 : 0;
  for (const PackageLine& l : lines) {
    text += std::to_string(l.package) + ',' + std::to_string(num++) + ",1,test,시험 상자," + std::to_string(l.item) +
            ',' + std::to_string(l.howmany) + ',' + l.isChoice + ',' + std::to_string(l.maxChoice) + ',' +
            l.isRandom + ',' + std::to_string(l.randomCount) + '\n';
  }
  return text;
}

}  // namespace game::testing
