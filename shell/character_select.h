#pragma once
// "2.SelectCharacter": race, sex, hair, beard and ten bonus points, then the
// new character goes to "3.Loading".
#include <string>
#include <vector>

#include "core/text_builder.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace engine {
class Game;
}

namespace game {

class CharacterSelect : public engine::SceneSingleton<CharacterSelect> {
 public:
  static constexpr int kStartPoints = 10;
  static constexpr double kCautionSeconds = 1.4;

  core::TextBuilder sb;
  engine::InputField* NickNameInput = nullptr;
  engine::Image* BodyModel_Image = nullptr;
  std::vector<std::string> BodyModel_Male_Sprite;    // one per race id
  std::vector<std::string> BodyModel_Female_Sprite;  // one per race id
  int nowHair = 0;
  int nowBread = 0;
  int nowRaceSkillnum = 0;
  std::vector<std::string> Hairs;  // "" = no hair
  engine::Image* NowHairSprite = nullptr;
  std::vector<std::string> Breads;  // "" = no beard
  engine::Image* NowBreadSprite = nullptr;
  engine::Text* HairCount = nullptr;
  engine::Text* BreadCount = nullptr;
  int NowChooseSex = 0;
  int NowChooseRace = 0;
  engine::Image* M_CharImage_Sex = nullptr;
  engine::Image* F_CharImage_Sex = nullptr;
  bool isshowing = false;
  engine::Panel* Cautionpanel = nullptr;
  int Stats = kStartPoints;
  float Str = 0;
  float Dex = 0;
  float Int = 0;
  engine::Text* Str_Text = nullptr;
  engine::Text* Dex_Text = nullptr;
  engine::Text* Int_Text = nullptr;
  engine::Text* Stats_Text = nullptr;

  void SelectRace(int Racenum);
  void SelectSex(int Sexnnum);
  void SetBody(int RaceNum);
  void NextHair();
  void PrevHair();
  void NextBread();
  void PrevBread();
  void ShowHair(int Hairnum);
  void ShowBread(int Breadnum);
  void Upstat(int Statnum);
  void Downstat(int Statnum);
  void CheckStatText();
  void CancelChooseRace();
  void ShowCautionpanel();
  void FinishCustomizing();
  void FinishCustomizing_UsingItem();

  // The scene builder: widgets, buttons and the picture lists.
  static void Build(engine::Game& game);

 private:
  float* StatOf(int Statnum);
  float RaceValue(int Statnum) const;
};

}  // namespace game
