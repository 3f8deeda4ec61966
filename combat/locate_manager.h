#pragma once
// Where the player stands (Player.NowLocate) and the one way to change it:
// GoAnotherMap checks whether travel is allowed, saves, runs the transition
// and sets the screen up for the new map's type: its background picture
// ("Map/<type>"), its content button bar, the monster list, the dungeon state
// and the type's own start-up.
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class LocateManager : public engine::SceneSingleton<LocateManager> {
 public:
  static constexpr int kMapTypes = 14;
  static constexpr double kTransition = 1.4;
  static constexpr std::string_view kCantMove = "이동을 할 수 없습니다.";
  static constexpr std::string_view kInDungeon = "던전 진행중에는 이동을 할 수 없습니다.";

  engine::Text* LocateText = nullptr;
  engine::Animator* MapAni = nullptr;
  engine::Panel* Con_QuestPanel = nullptr;
  engine::Image* MapBackground = nullptr;  // behind the battle view
  std::array<engine::Panel*, kMapTypes> MapButtons{};

  void LoadMap();
  void GoAnotherMap(int MapID);
  void MapButtonSetting();
  void ShowMapType(int Type);
  bool isDungeon() const;
  // Clears the whole local store and opens the scene (bound to no control).
  void GoScene(const std::string& Scenename);

  // A travel is between its request and its arrival.
  bool Travelling() const { return travelling_; }

 protected:
  void Awake() override;

 private:
  engine::Sequence ChangeMap(int MapID);
  void ArenaStart();
  bool travelling_ = false;
};

}  // namespace game
