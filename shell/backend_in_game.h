#pragma once
// The game's layer over the backend service for the player's row of the
// table "character": insert, whole upload and load, single-column reads and
// writes, the cloud save and load, the single-device guard and logout.
// Main thread, synchronous client calls; a client that throws counts as a
// failed reply.
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/decimal.h"
#include "platform/backend/param.h"
#include "platform/backend/reply.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class BackendInGame : public engine::SceneSingleton<BackendInGame> {
 public:
  static constexpr std::string_view kTable = "character";
  static constexpr double kShutdownDelay = 2.0;
  static constexpr double kAbleDelay = 1.0;
  static constexpr std::string_view kAbleTimer = "able";
  static constexpr std::string_view kShutdownTimer = "shutdown";
  static constexpr double kInsertRetryDelay = 3.0;
  static constexpr std::string_view kInsertRetryTimer = "InsertNewRow";

  int savecount = 0;
  engine::Panel* savepanel = nullptr;
  engine::Panel* InternetPanel = nullptr;
  engine::Text* SaveNumText = nullptr;
  engine::Text* SaveDateText = nullptr;
  bool isCheckRealID = false;  // the guard's remembered pass
  std::string Indate;

  // ---- The row ------------------------------------------------------------------
  // The cached reply only: a failed one shows the toast and quits 2 seconds later.
  bool CheckUserGameInfo();
  void GameInfoInsert();
  // A refused insert shows its error and is tried again every few seconds.
  void SetNewplayer() { GameInfoInsert(); }
  void StartNewplayer() { GameInfoInsert(); }
  // The columns of the insert and of the whole upload, in their order.
  static backend::Param InsertColumns();
  static backend::Param UploadColumns();
  bool SaveALL();
  // The whole load into the player; false when the row could not be read.
  bool GetPlayerMainStat();
  void ChangeToLocal();
  bool CheckLocalSave();

  // ---- Single columns ------------------------------------------------------------
  int GetDataInt(std::string_view dataname, int falseReturn);
  int GetDataInt_MakeParam(std::string_view dataname, int falseReturn);
  bool ChangeDataInt(std::string_view dataname, int ChangeValue);
  std::string GetDataString(std::string_view dataname, std::string_view falsereturn);
  void GetDataDateTimeArray_MakeParam(std::string_view tablename, std::string_view dataname,
                                      std::string_view LevelDataname);
  bool SaveSlotEnchant();
  // The engravings with the balances their redraw leaves, in one write.
  bool SaveSlotEnchant(const core::Decimal& gold, const core::Decimal& fire);
  void GetSlotEnchant();
  core::DateTime getRaidDate();
  core::DateTime getRaidResetDate();
  void SaveRaidClearTime();
  int getRaidCount();
  void IncreaseRaid(int count);
  // True on success; a failure of any kind shows a failure toast.
  bool ChangeNickname(std::string_view name);
  void SaveGoldAndFIre() {}

  // ---- Cloud save and load, guard ------------------------------------------------------
  void SaveToCloud();
  void able();
  void ShowSaveNum();
  void LoadCloud();
  void CheckHaveCloudInitDate();
  int GetCloudTime();
  int GetCloudCount();
  bool CheckIsRealID();

  // ---- Account ----------------------------------------------------------------------
  void Logout();
  void shutdown();
  void CheckDoubleLogin();
  bool CheckInternet();
  void UpdateQuit();
  void InitSave() {}
  void invkoeenable() {}
  void BackendInGames_Invokes() {}

  // ---- Event logs (backend_in_game_logs.cpp) ------------------------------------------
  static constexpr double kTimeSaveFirst = 0.2;
  static constexpr double kTimeSavePeriod = 3600;
  static constexpr std::string_view kTimeSaveTimer = "Log_CheckTime";
  // The hourly "TimeSave" snapshot, owned by this object (the main scene starts it).
  void StartTimeSave();
  void Log_CheckTime();
  void Log_UserDataBackUp();
  void Log_Enchant(bool issuccess, std::string_view ItemName);
  void Log_Sellitem(std::string_view ItemName, int Howmany, const core::Decimal& gold);
  void Log_BuyInjang(std::string_view ItemName, int Howmany, std::string_view changename, int howmany);
  void Log_BuyRandomBOx(std::string_view ItemName, std::string_view changename, int howmany);
  void Log_LVUPTotem();
  void Log_RaidStart();
  void Log_usingFire(std::string_view ItemName, int Howmany);
  void Log_OpenBox(int id);
  void Log_Ads_Coupon(std::string_view name);
  void Log_DojunTower();
  void Log_Chowol(std::string_view ItemName);
  void Log_SlotEnchant(bool type);
  // Type words "main" and "sub" (the two ad networks); any other writes nothing.
  void Log_Ads(std::string_view type);
  void Log_FinishGuildRaid(std::string_view /*debugstring*/) {}
  void Log_DailyCheck(std::string_view /*ItemName*/, int /*Howmany*/, int /*day*/) {}
  // The field lists of the two state copies.
  static backend::Param TimeSaveFields(int count);
  static backend::Param UserDataBackUpFields();

 private:
  // A fresh read of the account's rows into Player.UserData.
  const backend::Reply& ReadRows();
  backend::Reply UpdateRow(const backend::Param& columns);
  backend::Reply UpdateRow(std::string_view rowInDate, const backend::Param& columns);
  // The whole local save; false when its file could not be written.
  bool SaveAllLocal();
  std::string DeviceId() const;
  void InsertNewRow();
  void FinishInsert();
  bool insertPending_ = false;  // a refused insert waits for its next try
};

}  // namespace game
