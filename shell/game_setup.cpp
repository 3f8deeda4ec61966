/*
 * Assembles a game from its settings, in an order where later steps use what earlier ones
 * installed. SetUpGame puts the device, store keys, plain settings and tables in place, then
 * InstallBackend, which needs the tables for the server rules, and last the scenes. One
 * BackendLink owns the client, worker, queue, caller and push inbox, and each is published as a
 * service sharing the link's lifetime. Queued completions wait there until the frame hook drains
 * them.
 */
#include "shell/game_setup.h"

#include <filesystem>
#include <memory>
#include <string>

#include "data/game_data.h"
#include "platform/backend/chart_files.h"
#include "platform/backend/database_path.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/thread_executor.h"
#include "platform/engine/ad_service.h"
#include "platform/engine/app_services.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/resources.h"
#include "player/total_stats.h"
#include "shell/backend_link.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/logo_scene.h"
#include "shell/character_select.h"
#include "shell/chat_test_scene.h"
#include "shell/loading_scene.h"
#include "shell/local_save_notices.h"
#include "shell/localization_terms.h"
#include "shell/main_scene.h"
#include "shell/player_hooks.h"
#include "shell/start_scene.h"
#include "social/guild/guild_server_rules.h"
#include "social/guild/raid/guild_raid_server_rules.h"

namespace game {
namespace {

// The game's own version also becomes the service's initial latest version, so the two agree on a
// new database.
backend::ServiceOptions ServiceOptionsFor(const GameSettings& settings, const TableSet& tables) {
  backend::ServiceOptions options;
  options.initial_latest_version = settings.app_version;
  AddServerRules(options, settings, &tables);
  // A new database starts with the server's charts (the calendar, the coupon
  // codes): the embedded service is the server, and reads the server's data.
  const std::filesystem::path charts = settings.server_charts.empty() ? backend::ServerChartsFolder() : settings.server_charts;
  // A folder that does not exist leaves initial_charts as it was instead of stopping the start.
  if (std::filesystem::is_directory(charts)) options.initial_charts = backend::ReadChartFiles(charts);
  return options;
}

// A service that is a part of the link and keeps the whole link alive.
template <class T>
void InstallPart(engine::Game& game, const std::shared_ptr<BackendLink>& link, T* part) {
  // This shared_ptr constructor points at the part but counts references on the link, so a part is
  // never deleted by itself. A null part is not registered, as when the settings bring a client
  // without a service.
  if (part != nullptr) game.SetService<T>(std::shared_ptr<T>(link, part));
}

// Unless the settings bring a client or a service, GameData must already be installed, because
// opening the embedded service reads its tables.
void InstallBackend(engine::Game& game, const GameSettings& settings) {
  auto link = std::make_shared<BackendLink>();
  // A given client wins: no database is opened, and the service is taken as it stands, null
  // included.
  if (settings.client) {
    link->client = settings.client;
    link->service = settings.service;
  } else {
    const std::string path = settings.data_dir.empty() ? settings.backend_path
                                                       : backend::DatabasePathIn(settings.data_dir).string();
    // A given service is reused as it is; the path and the options matter only when Open is
    // called.
    link->service = settings.service ? settings.service
                                     : backend::EmbeddedService::Open(
                                           path, ServiceOptionsFor(settings, game.Service<GameData>().Tables()));
    link->client = std::make_shared<backend::EmbeddedClient>(link->service);
  }
  link->worker = settings.worker ? settings.worker : std::make_shared<backend::ThreadExecutor>();
  // The worker is dereferenced here, so it has to be chosen first. The caller and the inbox both
  // use the link's one queue, which is why a single drain serves replies and pushes.
  link->caller = std::make_unique<backend::AsyncCaller>(*link->worker, link->queue);
  link->pushes = std::make_shared<backend::PushInbox>(link->queue);
  link->client->SetPushHandler(link->pushes->Handler());

  game.SetService<BackendLink>(link);
  InstallPart<backend::BackendClient>(game, link, link->client.get());
  InstallPart<backend::EmbeddedService>(game, link, link->service.get());
  InstallPart<backend::Executor>(game, link, link->worker.get());
  InstallPart<backend::MainThreadQueue>(game, link, &link->queue);
  InstallPart<backend::AsyncCaller>(game, link, link->caller.get());
  InstallPart<backend::PushInbox>(game, link, link->pushes.get());

  // The hook holds a raw pointer, which does not keep the queue alive; the services registered
  // above do, through the link. The second function reports whether there is work: with 3 entries
  // pending it returns kNow, with 0 kNever.
  backend::MainThreadQueue* queue = &link->queue;
  game.AddFrameHook(
      std::string(kBackendDrainHook), [queue] { queue->Drain(); },
      [queue] { return queue->Pending() > 0 ? engine::Game::kNow : engine::Game::kNever; });
}

// AddServerRules repeats the names "character" and "PVPRANK" in its rankings and shared columns,
// so a table renamed here must be renamed there as well.
std::vector<std::pair<std::string, backend::TableVisibility>> ServerTables() {
  return {{"character", backend::TableVisibility::kPublic},
          {"PVPRANK", backend::TableVisibility::kPrivate},
          {"lifesystem", backend::TableVisibility::kPublic},
          {"Guild", backend::TableVisibility::kPublic}};
}

}  // namespace

// Tables, guild rules, rankings and channels are assigned, not appended, so earlier values in the
// options are lost. Of shared_columns only the "character" entry is replaced.
void AddServerRules(backend::ServiceOptions& options, const GameSettings& settings, const TableSet* tables) {
  options.tables = ServerTables();
  const TableSet& rules_from = tables != nullptr ? *tables : *GameData::Shipped(engine::Resources::DefaultRoot());
  options.guild_rules = GuildServerRules(rules_from);
  options.guild_raid_rules = GuildRaidServerRules(rules_from, settings.utc_offset_minutes);
  // Each ranking joins an id from the settings to a table and the column it ranks. The arena's
  // rating comes from the private PVPRANK table, the other three from columns of "character".
  options.rankings = {{settings.arena_ranking_uuid, "PVPRANK", "PVPRATING2"},
                      {settings.level_ranking_uuid, "character", "레벨번호", true},
                      {settings.tower_ranking_uuid, "character", "DojunLevel", true},
                      {settings.battle_point_ranking_uuid, "character", "전투력", true}};
  // What an arena opponent's copy, a friend row and a profile show: looks,
  // gear, skills, traits and the last save; never the device, currencies or
  // bag. The service adds the account's nickname and the row's update time.
  options.shared_columns["character"] = {"Name",     "레벨번호", "종족",     "성별",     "머리",     "수염",
                                         "제단",     "패시브",   "장착아이템", "장착스킬", "장착아바타", "PVESpec0",
                                         "PVPSpec0", "PVPSpec1", "PVPSpec2", "PVPRATING2", "GuildName", "CloudDate"};
  // The public chat channels every player picks from.
  options.chat.channels = {{"public-1", "채널 1", 100}, {"public-2", "채널 2", 100}};
}

void SetUpGame(engine::Game& game, const GameSettings& settings) {
  if (!settings.data_dir.empty()) {
    engine::InstallAppServices(game, {settings.data_dir, settings.app_version});
  }
  // Set outside the branch above, so the device also knows the version when there is no data_dir.
  game.Service<engine::Device>().SetVersion(settings.app_version);
  EncryptedPlayerPrefs::InstallKeys(game, settings.prefs_keys);
  InstallLocalSaveNotices(game);

  // The plain settings stay readable by the scenes; the shared pieces live in
  // their own services only.
  auto kept = std::make_shared<GameSettings>(settings);
  // Left in the copy, these pointers would be further owners and keep the client, service and
  // worker alive after the link is gone. Only the copy is cleared; InstallBackend below still
  // reads the originals from `settings`.
  kept->client.reset();
  kept->service.reset();
  kept->worker.reset();
  kept->tables.reset();
  game.SetService<GameSettings>(kept);

  // Tables come before InstallBackend, which asks GameData for them. In the else branch the result
  // is dropped: the call is there only to have the service in place by then.
  if (settings.tables) {
    GameData::Install(game, settings.tables);
  } else {
    game.Service<GameData>();
  }
  // The terms the toasts and the screens look up by key.
  for (const char* list : {"Localization/SystemMassage", "Localization/UI"}) {
    // A list that cannot be loaded is skipped and the setup goes on. Both lists go into the same
    // LocalizationTerms.
    if (auto terms = game.Service<engine::Resources>().LoadText(list)) game.Service<LocalizationTerms>().Load(*terms);
  }
  InstallBackend(game, settings);
  game.SetService<engine::AdService>(std::make_shared<engine::AdService>(game.Timers(), settings.ads));
  InstallPlayerHooks(game);
  InstallPlayerStats(game);

  // The main scene is registered under kMainSceneIndex because LoadingScene loads it by that
  // constant; a literal here could drift from it.
  game.RegisterScene(0, std::string(kLogoScene), LogoScene::Build);
  game.RegisterScene(1, std::string(kStartScene), StartScene::Build);
  game.RegisterScene(2, std::string(kSelectCharacterScene), CharacterSelect::Build);
  game.RegisterScene(3, std::string(kLoadingScene), LoadingScene::Build);
  game.RegisterScene(kMainSceneIndex, std::string(kMainScene), MainScene::Build);
  ChatTestScene::Register(game);
}

}  // namespace game
