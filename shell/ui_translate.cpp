/*
 * Rewrites a label once at start, for language number 1 alone, turning each backslash and n pair
 * into one line break.
 */
#include "shell/ui_translate.h"

#include "shell/localization_manage.h"

namespace game {

void UITranslate::Translate() {
  if (text == nullptr || LocalizationManage::LanguageNumber() != 1) return;
  std::string out;
  out.reserve(eng.size());
  for (std::size_t i = 0; i < eng.size(); ++i) {
    if (eng[i] == '\\' && i + 1 < eng.size() && eng[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(eng[i]);
    }
  }
  text->SetText(std::move(out));
}

}  // namespace game
