#include "shell/character_select.h"

#include <string>

#include "core/number_format.h"
#include "core/text.h"
#include "data/tables/race_db.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/layout_table.h"
#include "player/player.h"
#include "shell/game_setup.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"

namespace game {
namespace {

constexpr int kStatCount = 3;

// Portrait: the figure on the left with the looks beside it, the bonus
// points under them, the finishing buttons along the bottom.
constexpr float kSide = 200;   // x where the choice column starts
constexpr float kStatTop = 440;
constexpr float kStatRow = 64;
constexpr engine::LayoutEntry kLayout[] = {
    engine::At("SelectCharacter", {0, 0, 480, 800}),
    engine::At("Title", {0, 0, 480, 56}, 22),
    engine::At("BodyModel_Image", {16, 72, 168, 280}),
    engine::Layered(engine::At("NowHairSprite", {16, 72, 168, 280})),
    engine::Layered(engine::At("NowBreadSprite", {16, 72, 168, 280})),
    engine::At("RaceLabel", {kSide, 64, 264, 28}),
    engine::Row("RaceButtons", {kSide, 92, 272, 56}),
    engine::At("SexLabel", {kSide, 152, 264, 28}),
    engine::Row("SexButtons", {kSide, 180, 272, 72}),
    engine::At("M_CharImage_Sex", {4, 4, 40, 56}),
    engine::At("F_CharImage_Sex", {4, 4, 40, 56}),
    engine::At("HairLabel", {kSide, 260, 72, 48}),
    engine::At("Button_PrevHair", {kSide + 76, 260, 56, 48}),
    engine::At("HairCount", {kSide + 136, 260, 72, 48}),
    engine::At("Button_NextHair", {kSide + 212, 260, 56, 48}),
    engine::At("BreadLabel", {kSide, 316, 72, 48}),
    engine::At("Button_PrevBread", {kSide + 76, 316, 56, 48}),
    engine::At("BreadCount", {kSide + 136, 316, 72, 48}),
    engine::At("Button_NextBread", {kSide + 212, 316, 56, 48}),
    engine::At("Stats_Text", {16, 384, 448, 40}, 18),
    engine::At("StrLabel", {16, kStatTop, 160, 52}, 18),
    engine::At("Button_Downstat0", {184, kStatTop, 80, 52}, 24),
    engine::At("Str_Text", {272, kStatTop, 96, 52}, 20),
    engine::At("Button_Upstat0", {376, kStatTop, 88, 52}, 24),
    engine::At("DexLabel", {16, kStatTop + kStatRow, 160, 52}, 18),
    engine::At("Button_Downstat1", {184, kStatTop + kStatRow, 80, 52}, 24),
    engine::At("Dex_Text", {272, kStatTop + kStatRow, 96, 52}, 20),
    engine::At("Button_Upstat1", {376, kStatTop + kStatRow, 88, 52}, 24),
    engine::At("IntLabel", {16, kStatTop + 2 * kStatRow, 160, 52}, 18),
    engine::At("Button_Downstat2", {184, kStatTop + 2 * kStatRow, 80, 52}, 24),
    engine::At("Int_Text", {272, kStatTop + 2 * kStatRow, 96, 52}, 20),
    engine::At("Button_Upstat2", {376, kStatTop + 2 * kStatRow, 88, 52}, 24),
    engine::Layered(engine::At("Cautionpanel", {40, 300, 400, 120})),
    engine::Fill("CautionText", 8, 8),
    engine::Row("BottomButtons", {0, 712, 480, 80}, 8),
};

std::optional<std::string> PictureOrNone(const std::string& path) {
  if (path.empty()) return std::nullopt;
  return path;
}

float RaceColumn(int race, int Statnum) {
  const RaceDBRow* row = RaceDB::Instance().Find_RaceID(std::to_string(race));
  if (row == nullptr) return 0;
  const std::string& cell = Statnum == 0 ? row->Str : Statnum == 1 ? row->Dex : row->Int;
  return core::TryParseFloat(cell).value_or(0);
}

std::string Counter(int at, std::size_t count) {
  return std::to_string(at + 1) + "/" + std::to_string(count);
}

int Wrap(int at, std::size_t count) {
  const int n = static_cast<int>(count);
  if (n == 0) return 0;
  return (at % n + n) % n;
}

}  // namespace

float* CharacterSelect::StatOf(int Statnum) {
  switch (Statnum) {
    case 0:
      return &Str;
    case 1:
      return &Dex;
    case 2:
      return &Int;
    default:
      return nullptr;
  }
}

float CharacterSelect::RaceValue(int Statnum) const {
  return RaceColumn(NowChooseRace, Statnum);
}

void CharacterSelect::SelectRace(int Racenum) {
  NowChooseRace = Racenum;
  nowRaceSkillnum = Racenum;
  const auto at = static_cast<std::size_t>(Racenum);
  if (Racenum >= 0 && at < BodyModel_Male_Sprite.size())
    M_CharImage_Sex->SetSprite(BodyModel_Male_Sprite[at]);
  if (Racenum >= 0 && at < BodyModel_Female_Sprite.size())
    F_CharImage_Sex->SetSprite(BodyModel_Female_Sprite[at]);
  Str = RaceColumn(Racenum, 0);
  Dex = RaceColumn(Racenum, 1);
  Int = RaceColumn(Racenum, 2);
}

void CharacterSelect::SelectSex(int Sexnnum) {
  NowChooseSex = Sexnnum;
  SetBody(NowChooseRace);
  CheckStatText();
}

void CharacterSelect::SetBody(int RaceNum) {
  ShowHair(nowHair);
  const std::vector<std::string>& bodies =
      NowChooseSex != 0 ? BodyModel_Female_Sprite : BodyModel_Male_Sprite;
  if (RaceNum >= 0 && static_cast<std::size_t>(RaceNum) < bodies.size()) {
    BodyModel_Image->SetSprite(bodies[static_cast<std::size_t>(RaceNum)]);
  }
  HairCount->SetText(Counter(nowHair, Hairs.size()));
  BreadCount->SetText(Counter(nowBread, Breads.size()));
}

void CharacterSelect::NextHair() {
  nowHair = Wrap(nowHair + 1, Hairs.size());
  ShowHair(nowHair);
}

void CharacterSelect::PrevHair() {
  nowHair = Wrap(nowHair - 1, Hairs.size());
  ShowHair(nowHair);
}

void CharacterSelect::NextBread() {
  nowBread = Wrap(nowBread + 1, Breads.size());
  ShowBread(nowBread);
}

void CharacterSelect::PrevBread() {
  nowBread = Wrap(nowBread - 1, Breads.size());
  ShowBread(nowBread);
}

void CharacterSelect::ShowHair(int Hairnum) {
  HairCount->SetText(Counter(nowHair, Hairs.size()));
  const std::string picture = Hairnum >= 0 && static_cast<std::size_t>(Hairnum) < Hairs.size()
                                  ? Hairs[static_cast<std::size_t>(Hairnum)]
                                  : "";
  NowHairSprite->SetActive(!picture.empty());
  NowHairSprite->SetSprite(PictureOrNone(picture));
}

void CharacterSelect::ShowBread(int Breadnum) {
  BreadCount->SetText(Counter(nowBread, Breads.size()));
  const std::string picture = Breadnum >= 0 && static_cast<std::size_t>(Breadnum) < Breads.size()
                                  ? Breads[static_cast<std::size_t>(Breadnum)]
                                  : "";
  NowBreadSprite->SetActive(!picture.empty());
  NowBreadSprite->SetSprite(PictureOrNone(picture));
}

void CharacterSelect::Upstat(int Statnum) {
  float* stat = StatOf(Statnum);
  if (stat != nullptr && Stats > 0) {
    *stat += 1;
    --Stats;
  }
  CheckStatText();
}

void CharacterSelect::Downstat(int Statnum) {
  float* stat = StatOf(Statnum);
  if (stat != nullptr && Stats != kStartPoints && *stat > RaceValue(Statnum)) {
    *stat -= 1;
    ++Stats;
  }
  CheckStatText();
}

void CharacterSelect::CheckStatText() {
  Str_Text->SetText(core::FormatGeneral(Str));
  Dex_Text->SetText(core::FormatGeneral(Dex));
  Int_Text->SetText(core::FormatGeneral(Int));
  sb.Remove();
  sb.Write("남은 포인트: ");
  sb.Write(Stats);
  Stats_Text->SetText(sb.End());
}

void CharacterSelect::CancelChooseRace() {
  NowChooseRace = 0;
  nowRaceSkillnum = 0;
  NowChooseSex = 0;
  nowHair = 0;
  nowBread = 0;
  Stats = kStartPoints;
  Str = 0;
  Dex = 0;
  Int = 0;
}

void CharacterSelect::ShowCautionpanel() {
  if (isshowing) return;
  isshowing = true;
  Cautionpanel->SetActive(true);
  Invoke("HideCaution", kCautionSeconds, [this] {
    Cautionpanel->SetActive(false);
    isshowing = false;
  });
}

void CharacterSelect::FinishCustomizing() {
  Player::Instance().GameStartSetting(Str, Dex, Int, NowChooseRace, NowChooseSex, nowRaceSkillnum, nowHair,
                                      nowBread);
  GetGame().LoadScene(kLoadingScene);
}

void CharacterSelect::FinishCustomizing_UsingItem() {
  Player::Instance().GameStartSetting_UsingItem(Str, Dex, Int, NowChooseRace, NowChooseSex, nowRaceSkillnum,
                                                nowHair, nowBread);
  GetGame().LoadScene(kLoadingScene);
}

void CharacterSelect::Build(engine::Game& game) {
  Player::Ensure(game);
  game.Create<UIManager>("UIManager");
  CharacterSelect& c = game.Create<CharacterSelect>("CharacterSelect");
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&c, "SelectCharacter");
  root.Add<engine::Text>("Title", UiText("CreateCharacter"));
  // Kept for the controller; creation names no one, so a player never sees it.
  c.NickNameInput = &root.Add<engine::InputField>("NickNameInput");
  c.NickNameInput->SetActive(false);
  c.BodyModel_Image = &root.Add<engine::Image>("BodyModel_Image");
  c.NowHairSprite = &root.Add<engine::Image>("NowHairSprite");
  c.NowBreadSprite = &root.Add<engine::Image>("NowBreadSprite");

  // Scene values: one body per race id of the race table, the hair and beard pictures.
  for (const RaceDBRow& row : RaceDB::Instance().GetRowList()) {
    c.BodyModel_Male_Sprite.push_back("Sprites/Character/Body_M_" + row.RaceID);
    c.BodyModel_Female_Sprite.push_back("Sprites/Character/Body_F_" + row.RaceID);
  }
  c.Hairs = {"",
             "Sprites/Character/Hair_1",
             "Sprites/Character/Hair_2",
             "Sprites/Character/Hair_3",
             "Sprites/Character/Hair_4",
             "Sprites/Character/Hair_5"};
  c.Breads = {"", "Sprites/Character/Beard_1", "Sprites/Character/Beard_2", "Sprites/Character/Beard_3"};

  CharacterSelect* self = &c;
  root.Add<engine::Text>("RaceLabel", UiText("Race"));
  engine::Panel& races = root.Add<engine::Panel>("RaceButtons");
  for (const RaceDBRow& row : RaceDB::Instance().GetRowList()) {
    const int race = core::TryParseInt(row.RaceID).value_or(0);
    races.Add<engine::Button>("Button_Race" + row.RaceID, row.Name).AddOnClick([self, race] {
      self->SelectRace(race);
    });
  }
  root.Add<engine::Text>("SexLabel", UiText("Sex"));
  engine::Panel& sexes = root.Add<engine::Panel>("SexButtons");
  for (int sex = 0; sex < 2; ++sex) {
    engine::Button& button = sexes.Add<engine::Button>("Button_Sex" + std::to_string(sex),
                                                       UiText(sex == 0 ? "Male" : "Female"));
    button.AddOnClick([self, sex] { self->SelectSex(sex); });
    // Each sex button shows that sex's figure of the chosen race.
    (sex == 0 ? c.M_CharImage_Sex : c.F_CharImage_Sex) =
        &button.Add<engine::Image>(sex == 0 ? "M_CharImage_Sex" : "F_CharImage_Sex");
  }

  // Hair and beard: a label, previous, the counter, next.
  struct Looks {
    const char* label_name;
    const char* label_key;
    const char* prev;
    engine::Text** count;
    const char* count_name;
    const char* next;
    void (CharacterSelect::*on_prev)();
    void (CharacterSelect::*on_next)();
  };
  const Looks looks[] = {
      {"HairLabel", "Hair", "Button_PrevHair", &c.HairCount, "HairCount", "Button_NextHair",
       &CharacterSelect::PrevHair, &CharacterSelect::NextHair},
      {"BreadLabel", "Beard", "Button_PrevBread", &c.BreadCount, "BreadCount", "Button_NextBread",
       &CharacterSelect::PrevBread, &CharacterSelect::NextBread},
  };
  for (const Looks& l : looks) {
    root.Add<engine::Text>(l.label_name, UiText(l.label_key));
    auto prev = l.on_prev;
    auto next = l.on_next;
    root.Add<engine::Button>(l.prev, "◀").AddOnClick([self, prev] { (self->*prev)(); });
    *l.count = &root.Add<engine::Text>(l.count_name);
    root.Add<engine::Button>(l.next, "▶").AddOnClick([self, next] { (self->*next)(); });
  }

  c.Stats_Text = &root.Add<engine::Text>("Stats_Text");
  static constexpr const char* kStatLabels[kStatCount][2] = {{"StrLabel", "Str"}, {"DexLabel", "Dex"},
                                                             {"IntLabel", "Int"}};
  engine::Text** values[kStatCount] = {&c.Str_Text, &c.Dex_Text, &c.Int_Text};
  static constexpr const char* kValueNames[kStatCount] = {"Str_Text", "Dex_Text", "Int_Text"};
  for (int stat = 0; stat < kStatCount; ++stat) {
    const auto at = static_cast<std::size_t>(stat);
    root.Add<engine::Text>(kStatLabels[at][0], UiText(kStatLabels[at][1]));
    root.Add<engine::Button>("Button_Downstat" + std::to_string(stat), "−").AddOnClick([self, stat] {
      self->Downstat(stat);
    });
    *values[at] = &root.Add<engine::Text>(kValueNames[at]);
    root.Add<engine::Button>("Button_Upstat" + std::to_string(stat), "+").AddOnClick([self, stat] {
      self->Upstat(stat);
    });
  }

  engine::Panel& bottom = root.Add<engine::Panel>("BottomButtons");
  bottom.Add<engine::Button>("Button_CancelRace", UiText("Reset")).AddOnClick([self] { self->CancelChooseRace(); });
  bottom.Add<engine::Button>("Button_Caution", UiText("Notice")).AddOnClick([self] { self->ShowCautionpanel(); });
  bottom.Add<engine::Button>("Button_Finish", "완료").AddOnClick([self] { self->FinishCustomizing(); });
  c.Cautionpanel = &root.Add<engine::Panel>("Cautionpanel");
  c.Cautionpanel->Add<engine::Text>("CautionText", UiText("CreateNotice"));
  c.Cautionpanel->SetActive(false);
  engine::ApplyLayout(root, kLayout);
  c.ShowHair(0);
  c.ShowBread(0);
  c.CheckStatText();
}

}  // namespace game
