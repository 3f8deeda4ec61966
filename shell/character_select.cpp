#include "shell/character_select.h"

#include <string>

#include "core/number_format.h"
#include "core/text.h"
#include "data/tables/race_db.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/game_setup.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr int kStatCount = 3;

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
  c.NickNameInput = &root.Add<engine::InputField>("NickNameInput");
  c.BodyModel_Image = &root.Add<engine::Image>("BodyModel_Image");
  c.M_CharImage_Sex = &root.Add<engine::Image>("M_CharImage_Sex");
  c.F_CharImage_Sex = &root.Add<engine::Image>("F_CharImage_Sex");
  c.NowHairSprite = &root.Add<engine::Image>("NowHairSprite");
  c.NowBreadSprite = &root.Add<engine::Image>("NowBreadSprite");
  c.HairCount = &root.Add<engine::Text>("HairCount");
  c.BreadCount = &root.Add<engine::Text>("BreadCount");
  c.Cautionpanel = &root.Add<engine::Panel>("Cautionpanel");
  c.Cautionpanel->SetActive(false);
  c.Str_Text = &root.Add<engine::Text>("Str_Text");
  c.Dex_Text = &root.Add<engine::Text>("Dex_Text");
  c.Int_Text = &root.Add<engine::Text>("Int_Text");
  c.Stats_Text = &root.Add<engine::Text>("Stats_Text");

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
  for (const RaceDBRow& row : RaceDB::Instance().GetRowList()) {
    const int race = core::TryParseInt(row.RaceID).value_or(0);
    root.Add<engine::Button>("Button_Race" + row.RaceID, row.Name).AddOnClick([self, race] {
      self->SelectRace(race);
    });
  }
  for (int sex = 0; sex < 2; ++sex) {
    root.Add<engine::Button>("Button_Sex" + std::to_string(sex)).AddOnClick([self, sex] {
      self->SelectSex(sex);
    });
  }
  for (int stat = 0; stat < kStatCount; ++stat) {
    root.Add<engine::Button>("Button_Upstat" + std::to_string(stat)).AddOnClick([self, stat] {
      self->Upstat(stat);
    });
    root.Add<engine::Button>("Button_Downstat" + std::to_string(stat)).AddOnClick([self, stat] {
      self->Downstat(stat);
    });
  }
  root.Add<engine::Button>("Button_NextHair").AddOnClick([self] { self->NextHair(); });
  root.Add<engine::Button>("Button_PrevHair").AddOnClick([self] { self->PrevHair(); });
  root.Add<engine::Button>("Button_NextBread").AddOnClick([self] { self->NextBread(); });
  root.Add<engine::Button>("Button_PrevBread").AddOnClick([self] { self->PrevBread(); });
  root.Add<engine::Button>("Button_CancelRace").AddOnClick([self] { self->CancelChooseRace(); });
  root.Add<engine::Button>("Button_Caution").AddOnClick([self] { self->ShowCautionpanel(); });
  root.Add<engine::Button>("Button_Finish", "완료").AddOnClick([self] { self->FinishCustomizing(); });
  c.ShowHair(0);
  c.ShowBread(0);
  c.CheckStatText();
}

}  // namespace game
