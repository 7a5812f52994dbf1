#pragma once
#include <string>

namespace card::config {

// Server roots, page addresses, edition values, request paths and feature
// switches, class-wide. A request goes to HTTPROOT followed by a path.
// The start-up, the login, the answer filter and the profile overwrite some
// of these while the client runs; nothing resets them at logout.
//
// The server addresses and the chat key are settings (the names are in
// UrlConfig.cpp); reset() reads them.
class UrlConfig {
 public:
  // Every field back to its configured value; server addresses and the chat
  // key from the settings. The start-up calls it once the settings are
  // read; tests call it between cases.
  static void reset();
  // Whether a server was named at all (the setting http_root or
  // passport_root): without either the built-in addresses are this
  // machine's, where nobody's server runs.
  static bool serverNamed();

  // Servers. HTTPROOT ends in "/"; the login replaces it with the chosen
  // server's address, answers carrying "cdnurl" replace CDNROOT.
  static std::string HTTPROOT;
  static std::string CDNROOT;
  // The one way an answer's content root ("cdnurl") becomes CDNROOT: only a
  // web address without user information on a host game_server_hosts
  // allows (TransportRules::contentRootAllowed), as pictures and friends'
  // portraits follow it. Otherwise CDNROOT stays and why says what was
  // wrong.
  static bool setContentRoot(const std::string& root, std::string& why);
  static std::string CHATHOST;
  static int CHATPORT;
  static std::string CHATKEY;  // the chat login's password: never log it

  // Passport addresses, set by the start-up from the passport root.
  static std::string PASSPORT_WEB;
  static std::string PASSPORT_SERVICE;
  static std::string PAYPAL_PASSPORT_WEB;
  static std::string PASSPORT_HTTP;
  static std::string PPEGAME_ORDERINFO;

  // Pages: forum and fan page (start-up), terms page (logo screen), and the
  // path of the activity pictures under the game-server root.
  static std::string BBS_URL;
  static std::string WWW;
  static std::string AGREEMENT_URL;
  static std::string ACTIVITY_IMG_SRC;

  // Edition.
  static std::string platform;
  static std::string language;
  static std::string LOCALIMAGEDIR;
  // The application version this build reports; the answer filter compares
  // it with the server's appversion.
  static std::string APPVERSION;

  // Request paths: path and query after HTTPROOT, one per game-server
  // request. Each feature adds the ones it sends.
  static std::string BUY_THIEVES_TIME;
  static std::string GET_ALL_STAGE_DATA_URL;  // the start-up appends "10"
  static std::string GET_GVE_CLEAR_CD;
  static std::string GET_KEY_URL;
  static std::string GET_THIEVES_REWARD;
  static std::string GET_USER_ALL_CARDS_URL;
  static std::string GET_USER_ALL_RUNES_URL;
  static std::string GET_USER_INFO_URL;  // holds a query: callers append "&..."
  static std::string GetAllCard_URL;
  static std::string GetAllRune_URL;
  static std::string GetAllSkill_URL;
  static std::string LOCK_CARD_REQ;
  static std::string START_PLAY_STAGE;
  // Accounts and login: the energy purchase, the portrait change, the
  // funnel report, the role creation and the purchase log.
  static std::string ADD_ACTIONPOWER_URL;
  static std::string EDIT_USER_HEAD_ICON;
  static std::string MONITOR_URL;
  static std::string EDIT_NICK_URL;
  // The lobby: its background picture and the player's thieves at login.
  static std::string GET_MAIN_BG;
  static std::string GET_PLAYER_THIEVES;
  // Settings and customer-service tickets.
  static inline std::string GET_AVATAR_CARDIDS = "user.php?do=GetAvatarCardIds";
  static inline std::string GET_MAIL = "ticket.php?do=GetTickets";
  static inline std::string READ_MAIL = "ticket.php?do=ReadTicket";
  static inline std::string DELETE_MAIL = "ticket.php?do=DeleteTicket";
  static inline std::string DEL_ALL_TICKET = "ticket.php?do=DeleteAllTickets";
  static inline std::string SET_MAIL = "ticket.php?do=AddTicket";
  static std::string IAP_LOG;
  // Decks and enhancement.
  static std::string GETCARDGROUP_URL;
  static std::string GET_USER_CARDS_URL;
  static std::string GET_USER_RUNES_URL;
  static std::string EDITCARD_URL;
  static std::string SET_DEFAULTGROUP_URL;
  static std::string MY_LEGION;
  static std::string CARD_STRENG_PREVIEW;
  static std::string RUNE_STRENG_PREVIEW;
  static std::string CARD_STRENG_URL;
  static std::string RUNE_STRENG_URL;
  // Evolution and its skill re-rolls, and the card chips.
  static inline std::string EVO_GET_COLOR = "evolution.php?do=GetColor";
  static inline std::string EVO_WASH_GET_COINS = "evolution.php?do=GetCoins";
  static inline std::string EVO_WASH_PREVIEW = "evolution.php?do=Preview";
  static inline std::string EVOLUTION_REQ = "evolution.php?do=Evolution";
  static inline std::string WASH_SKILL_REQ = "evolution.php?do=WashSkill";
  static inline std::string GET_WASH_SKILLS = "evolution.php?do=GetWashSkills";
  static inline std::string REFRESH_WASH_SKILL = "evolution.php?do=RefreshWashSkill";
  static inline std::string SET_WASH_SKILL = "evolution.php?do=SetWashSkill";
  static inline std::string GET_CARD_CHIP_INFO = "cardchip.php?do=GetCardChips";
  static inline std::string CARD_CHIP_COMPOSE = "cardchip.php?do=Compose";
  static inline std::string CARD_CHIP_DECOMPOSE = "cardchip.php?do=Decompose";

  // The campaign: the player's stage progress and the one-key clearing of
  // monster counter-attacks.
  static inline std::string GET_USER_STAGE_DATA_URL = "mapstage.php?do=GetUserMapStages";
  // The tutorial progress save.
  static inline std::string FRESH_GUIDE_URL = "user.php?do=EditFreshStep";
  static inline std::string CLEAR_ALL_MONSTER = "mapstage.php?do=AllClearMonster";

  // Battle playback's own requests and the choice requests of the features
  // whose battles stop for the player's choice.
  static inline std::string DUNGEON_FIGHT = "maze.php?do=DungeonFight";
  static inline std::string SET_MANUAL_FIGHT_MODE = "mapstage.php?do=ManualBattle";
  static inline std::string FREE_FIGHT_MANUAL_URL = "arena.php?do=ManualBattle";
  static inline std::string MAZE_FIGHT_MANUAL = "maze.php?do=ManualBattle";
  static inline std::string DUNGEON_MANUAL_FIGHT = "maze.php?do=DungeonManualBattle";
  static inline std::string FIGHT_PVP_START = "fight.php?do=PvpStart";
  static inline std::string FIGHT_PVP_DEAL_CARD = "fight.php?do=PvpDealCard";
  static inline std::string FIGHT_PVP_GET_CURRENT_DATA = "fight.php?do=PvpGetCurrentData";
  static inline std::string FIGHT_PVP_REINIT = "fight.php?do=PvpReinit";
  static inline std::string BOP_GET_BATTLE_INFO = "bop.php?do=GetBattleInfo";
  // The peak war: its home requests under HTTPROOT, and the lists of its
  // master servers under their roots.
  static inline std::string BOP_GET_PEAKEDNESS_INFO = "bop.php?do=GetPeakednessInfo";
  static inline std::string BOP_GET_PAIR_INFO = "bop.php?do=GetPairInfo";
  static inline std::string BOP_GET_AWARD_INFO = "bop.php?do=GetAwardInfo";
  static inline std::string BOP_GET_BATTLE_LIST = "peakwarmaster.php?do=GetList";
  static inline std::string BOP_GET_USER_INFO = "peakwarmaster.php?do=GetUserInfo";
  static inline std::string BOP_GET_RANKS_INFO = "peakwarmaster.php?do=GetRanksInfo";
  static inline std::string BOP_DELETE_BATTLE_HISTORY = "bop.php?do=DeleteBattleHistory";
  static inline std::string GET_TOP_ARENA_FIGHTDATAS = "toparena.php?do=GetFightDatas";
  // The campaign's maze and the tower dungeon.
  static inline std::string SHOW_MAZE = "maze.php?do=Show";
  static inline std::string GET_MAZE_INFO = "maze.php?do=Info";
  static inline std::string START_MAZE_FIGHT = "maze.php?do=Battle";
  static inline std::string RESET_MAZE = "maze.php?do=Reset";
  static inline std::string GET_USER_DUNGEONS_INFO = "dungeon.php?do=GetUserDungeon";
  static inline std::string DUNGEON_SWEEP = "dungeon.php?do=Sweep";
  static inline std::string GET_DUNGEONS_ALL_RANK = "dungeon.php?do=GetDailyRank";
  static inline std::string GET_DUNGEONS_OLD_RANK = "dungeon.php?do=GetOldRank";
  static inline std::string BUY_RESURRECTION = "dungeon.php?do=BuyResurrection";
  static inline std::string GET_DUNGEON_BUFFER = "dungeon.php?do=GetBuffer";
  static inline std::string REFRESH_BUFFER = "dungeon.php?do=RefreshBuffer";
  static inline std::string BUY_BUFFER = "dungeon.php?do=BuyBuffer";
  static inline std::string CLEAR_BUFFER_CD = "dungeon.php?do=ClearBufferCd";
  static inline std::string DUNGEON_BUY_ANGER = "dungeon.php?do=BuyAnger";
  static inline std::string DUNGEON_GET_AWARD_INFO = "dungeon.php?do=GetAwardInfo";
  static inline std::string DUNGEON_GET_VIDEO = "dungeon.php?do=GetVideo";
  // The card tournament.
  static inline std::string CARD_FIGHT_INFO = "cardfight.php?do=GetInfo";
  static inline std::string CARD_FIGHT_APPLY = "cardfight.php?do=Apply";
  static inline std::string CARD_FIGHT_CARDREST = "cardfight.php?do=ResetCard";
  static inline std::string CARD_FIGHT_DEPLOYCARD = "cardfight.php?do=DeployCard";
  static inline std::string CARD_FIGHT_CARDGROUP = "cardfight.php?do=GetCardGroup";
  static inline std::string CARD_FIGHT_FIGHTRECORD = "cardfight.php?do=GetFightRecord";
  static inline std::string CARDFIGHT_GET_RECORD = "cardfight.php?do=GetRecord";
  // Replays.
  static inline std::string GET_MAPSTAGE_VIDEO = "mapstage.php?do=GetVideo";
  static inline std::string GET_ARENA_VIDEO = "arena.php?do=GetRankRecord";
  static inline std::string PEAK_ARENA_GET_RANK_RECORD = "peakarena.php?do=GetRankRecord";
  static inline std::string FACTION_BATTLE_VIDEO = "forceBattle.php?do=GetVideo";
  static inline std::string FACTION_BATTLE_PLAY_VIDEO = "forceBattle.php?do=PlayVideo";
  static inline std::string GET_FIGHT_RECORD = "record.php?do=GetFightRecord";
  // The war-zone season.
  static inline std::string PVP_GET_PROGRESS = "pvp.php?do=GetProgress";
  static inline std::string PVP_GET_USERINFO = "pvp.php?do=GetUserInfo";
  static inline std::string PVP_CHOICE_CARD = "pvp.php?do=ChoiceCard";
  static inline std::string PVP_SELECT_CARD = "pvp.php?do=SelectCard";
  static inline std::string PVP_EXTRA_CARD = "pvp.php?do=ExtraCard";
  static inline std::string PVP_DEPLOY_CARD = "pvp.php?do=DeployCard";
  static inline std::string PVP_SAVE_CARDGROUP = "pvp.php?do=SaveCardGroup";
  static inline std::string PVP_GET_DEPLOY_SKILL = "pvp.php?do=GetDeploySkill";
  static inline std::string PVP_REFRESH_SKILL = "pvp.php?do=RefreshSkill";
  static inline std::string PVP_SAVE_SKILL = "pvp.php?do=SaveSkill";
  static inline std::string PVP_ENTER_HALL = "pvp.php?do=EnterHall";
  static inline std::string PVP_SWITCH_GROUP = "pvp.php?do=SwitchGroup";
  static inline std::string PVP_RESET_CARD = "pvp.php?do=ResetCard";
  static inline std::string PVP_BUY_BATTLES = "pvp.php?do=BuyBattles";
  static inline std::string PVP_GET_PLAYERS = "pvp.php?do=GetPlayers";
  static inline std::string PVP_FIGHT = "pvp.php?do=Fight";
  static inline std::string PVP_REVENGE = "pvp.php?do=Revenge";
  static inline std::string PVP_GET_BATTLEFIELD_RANK = "pvp.php?do=GetBattleFieldRank";
  static inline std::string PVP_GET_MYRANKS = "pvp.php?do=GetMyRanks";
  static inline std::string PVP_GET_RANK_REWARD = "pvp.php?do=GetRankReward";
  static inline std::string PVP_GET_REPORTS = "pvp.php?do=GetReports";
  static inline std::string PVP_GET_REVENGE_LIST = "pvp.php?do=GetRevengeList";
  static inline std::string PVP_GET_BATTLEFIELD = "pvp.php?do=GetBattleField";
  // The arena (its free fight is START_FREE_FIGHT_URL, its card choice
  // FREE_FIGHT_MANUAL_URL), the dwarf shop's ranking shown in the arena's
  // list screen, and the thieves and journey bosses.
  static inline std::string GET_COMPETITORS_URL = "arena.php?do=GetCompetitors";
  static inline std::string GET_RANK_COMPETITORS_URL = "arena.php?do=GetRankCompetitors";
  static inline std::string START_RANK_FIGHT_URL = "arena.php?do=RankFight";
  static inline std::string GET_RANK_USERS = "arena.php?do=GetRankUsers";
  static inline std::string GET_MY_RANK = "arena.php?do=GetMyRank";
  static inline std::string BUY_RANK_FIGHT_COUNT = "arena.php?do=BuyRankFightCount";
  static inline std::string BUY_RANK_FIGHT_TIME = "arena.php?do=BuyRankFightTime";
  static inline std::string BUY_FREE_FIGHT_CD = "arena.php?do=BuyFreeFightCD";
  static inline std::string GET_ARENA_RANK_REWARD = "arena.php?do=GetRankReward";
  static inline std::string PEAK_ARENA_GET_RANK_REWARD = "toparena.php?do=GetRankReward";
  static inline std::string GET_DWARFSHOP_RANKS = "dwarfshop.php?do=GetRanks";
  static inline std::string GET_DWARFSHOP_MY_RANK = "dwarfshop.php?do=GetMyRank";
  static inline std::string GET_DWARFSHOP_RANK_REWARDS = "dwarfshop.php?do=GetRankRewards";
  static inline std::string EXPLORE = "mapstage.php?do=Explore";
  // Rewards and events: the pending-award box, the achievements and the
  // card-collection event.
  static inline std::string GET_USER_SALARY = "user.php?do=GetUserSalary";
  static inline std::string AWARD_SALARY = "user.php?do=AwardSalary";
  static inline std::string ACHIEVEMENT_URL = "achievement.php?do=GetAchievements";
  static inline std::string GET_USER_ACHIEVEMENT = "achievement.php?do=GetUserAchievements";
  static inline std::string GET_ACHIEVEMENT_REWARD = "achievement.php?do=GetReward";
  static inline std::string COLLECTION_GET_INFO = "collect.php?do=GetInfo";
  static inline std::string COLLECTION_GET_CARD_INFO = "collect.php?do=GetCardInfo";
  static inline std::string COLLECT_CARD_REQ = "collect.php?do=Exchange";
  static inline std::string GET_THIEVES_DETAIL = "arena.php?do=GetThievesDetail";
  static inline std::string FIGHT_TO_THIEVES = "arena.php?do=ThievesFight";
  static inline std::string GET_GVE_BOSS_LIST = "journey.php?do=GetJourneyList";
  static inline std::string GET_GVE_BOSS_FIGHT = "journey.php?do=Fight";
  static inline std::string GET_GVE_BOSS_DETAIL = "journey.php?do=GetJourneyDetail";
  static inline std::string GET_GVE_FRIEND_CONTRIBUTION = "journey.php?do=GetFriendContribution";
  static inline std::string GET_GVE_RECEIVE_CONTRIBUTION_POINT = "journey.php?do=ReceiveContributionPoint";
  static inline std::string GET_GVE_POINT_RANK = "journey.php?do=GetPointRank";
  static inline std::string GET_GVE_MY_POINT_RANK = "journey.php?do=GetMyPointRank";
  static inline std::string GET_GVE_POINT_REWARD = "journey.php?do=GetPointReward";
  static inline std::string GET_GVE_LEGION_RANK = "journey.php?do=GetLegionRank";
  static inline std::string GET_GVE_MY_LEGION_RANK = "journey.php?do=GetMyLegionRank";
  static inline std::string GET_GVE_LEGION_POINT_REWARD = "journey.php?do=GetLegionPointReward";
  static inline std::string GET_GVE_RECEIVE_REWARD = "journey.php?do=ReceiveReward";
  static inline std::string GET_GVE_RECEIVE_BOSS_REWARD = "journey.php?do=ReceiveBossReward";
  static inline std::string GVE_POINT_STATUS = "journey.php?do=GetPointStatus";
  static inline std::string GVE_GET_RULES = "journey.php?do=GetRules";
  // Shop and payments.
  static std::string GET_GOODS_URL;
  static std::string BUY_GOODS_URL;
  static std::string GET_WELFARE_URL;
  static std::string GET_PURCHASE_URL;
  static std::string SEND_GSCODE;
  static std::string DWARF_SHOP_GETACTSTATUS;
  static std::string DWARF_SHOP_GETREWARD;
  static std::string MINOR_SEND_BIRTHDAY;
  static std::string MINOR_GET_CURRENT_COST;
  // Friends, the Facebook energy gifts and the rating prompt.
  static inline std::string GET_FRIENDLIST_URL = "friend.php?do=GetFriends";
  static inline std::string SEARCH_FRIEND_URL = "friend.php?do=SearchFriend";
  static inline std::string GET_APPLYFRIENDLIST_URL = "friend.php?do=GetAddFriends";
  static inline std::string FRIEND_APPLY_URL = "friend.php?do=Apply";
  static inline std::string GET_FRIEND_APPLY_URL = "friend.php?do=GetFriendApplys";
  static inline std::string DEAL_FRIEND_APPLY_URL = "friend.php?do=DealApply";
  static inline std::string DELETE_APPLY_URL = "friend.php?do=DeleteFriend";
  static inline std::string START_FREE_FIGHT_URL = "arena.php?do=FreeFight";
  static inline std::string SEND_ENERGY = "fenergy.php?do=SendFEnergy";
  static inline std::string GET_ENERGY = "fenergy.php?do=GetFEnergy";
  static inline std::string SNS_GET_FRIENDS_HELP_LIST = "facebook.php?do=GetFriendsHelpList";
  static inline std::string SNS_GET_CAPACITY_LIST_FROM_FRIENDS = "facebook.php?do=GetCapacityList";
  static inline std::string SNS_RECEIVE_CAPACITY = "facebook.php?do=ReceiveCapacity";
  static inline std::string SNS_SEND_CAPACITY = "facebook.php?do=SendCapacity";
  static inline std::string MAP_SHARE_AWARD = "mapstage.php?do=AwardClear";
  static inline std::string RATING_URL = "user.php?do=GetRatingUrl";
  // The world boss: its data, the line-up and its status, the battle, the
  // cooldown's purchase, the automatic attack, and the honour ranking.
  static inline std::string GET_BOSS = "worldboss.php?do=GetBoss";
  static inline std::string BOSS_FIGHT = "worldboss.php?do=LineUp";
  static inline std::string GET_BOSSFIGHT_STATUS = "worldboss.php?do=GetStatus";
  static inline std::string GET_FIGHT_DATA = "worldboss.php?do=Fight";
  static inline std::string BOSS_BUY_TIME = "worldboss.php?do=BuyTime";
  static inline std::string REQUEST_CLEAR_AUTO_ATTACK_CD = "worldboss.php?do=AutoClearCD";
  static inline std::string REQUEST_INTO_ATTACK_LIST = "worldboss.php?do=AutoLineUp";
  static inline std::string REQUEST_AUTO_ATTACK_WORLDBOSS = "worldboss.php?do=AutoFight";
  static inline std::string REQUEST_AUTO_ATTACK_WORLDBOSS_LIST = "worldboss.php?do=AutoFightList";
  static inline std::string REQUEST_AUTO_ATTACK_WORLDBOSS_PRICE = "worldboss.php?do=AutoFightPrice";
  static inline std::string GET_WORLDBOSS_RANK = "worldboss.php?do=GetRanks";
  // Selling, meditation with its fragment exchange, and the magic card's
  // fragment board.
  static inline std::string GET_SALE_COINS = "card.php?do=GetSaleCoins";
  static inline std::string SELL_ITEMS_URL = "card.php?do=SellItems";
  static inline std::string MUSE_ENTER_URL = "muse.php?do=Enter";
  static inline std::string MUSE_START_URL = "muse.php?do=Muse";
  static inline std::string MUSE_ONE_KEY_URL = "muse.php?do=OneKey";
  static inline std::string EXCHANGE_LIST_URL = "muse.php?do=GetFragments";
  static inline std::string EXCHANGE_URL = "muse.php?do=Exchange";
  static inline std::string GET_FRAGMENT = "fragment.php?do=GetFragments";

  // The activities panel (events, sign rewards, welfare claims, lasting-
  // login rewards) and the monthly sign-in calendar.
  static inline std::string GET_SIGN_AWARD = "activity.php?do=GetLoginAward";
  static inline std::string GET_ACTIVITY_INFO = "activity.php?do=ActivityInfo";
  static inline std::string GET_ACTIVITY_AWARD = "activity.php?do=GetActivityAward";
  static inline std::string GETWELFARE_REQ = "shop.php?do=GetWelfare";
  static inline std::string REQUEST_LOGIN_REWARDS = "activity.php?do=LastingLogin";
  static inline std::string RECEIVE_LOGIN_REWARDS = "activity.php?do=ReceiveLastingLogin";
  static inline std::string GET_LOGIN_AWARD_TYPE = "user.php?do=GetLoginAwardType&OpenCardChip=1";
  // Worship of the top players.
  static inline std::string WORSHIP_GET_PLAYERS = "worship.php?do=GetWorshipUsers";
  static inline std::string WORSHIP = "worship.php?do=Worship";
  // The peak arena (its rank rewards are PEAK_ARENA_GET_RANK_REWARD, its
  // fights GET_TOP_ARENA_FIGHTDATAS).
  static inline std::string PEAK_ARENA_DEFAULT = "toparena.php?do=GetUserInfo";
  static inline std::string PEAK_ARENA_SAVE_USERE_CARD_GROUP = "toparena.php?do=SaveUserCardGroup";
  static inline std::string PEAK_ARENA_GET_CARD_BY_GROUPID = "toparena.php?do=GetCardsByGroupId";
  static inline std::string PEAK_ARENA_CHALLENGE = "toparena.php?do=GetOpponents";
  static inline std::string PEAK_ARENA_GET_REWARD = "toparena.php?do=GetReward";
  static inline std::string PEAK_ARENA_GET_EXCHANGE_GOODS = "toparena.php?do=GetExchangeGoods";
  static inline std::string PEAK_ARENA_BUY_EXCHANGE_GOODS = "toparena.php?do=BuyExchangeGoods";
  static inline std::string PEAK_ARENA_GET_OPPONENT_INFO = "toparena.php?do=GetOpponentInfo";
  static inline std::string PEAK_ARENA_GET_ARENA_RANK = "toparena.php?do=GetRanks";
  static inline std::string PEAK_ARENA_BUY_MATCH_TIMES = "toparena.php?do=BuyMatchTimes";
  static inline std::string PEAK_ARENA_BUY_TIME = "toparena.php?do=BuyTime";
  // The corps battle for the territories.
  static inline std::string GET_CORPS_BATTLE_MAP_DATA = "legionfight.php?do=GetMapInfo";
  static inline std::string GET_CORPS_BATTLE_SIGN_LIST = "legionfight.php?do=GetSignList";
  static inline std::string CORPS_BATTLE_SIGN = "legionfight.php?do=Sign";
  static inline std::string JOIN_CORPS_FIGHT = "legionfight.php?do=JoinFight";
  static inline std::string EXIT_CORPS_FIGHT = "legionfight.php?do=ExitFight";
  static inline std::string GET_CORPS_BATTLE_DATA = "legionfight.php?do=GetFightData";
  static inline std::string REQUEST_CORPSBATTLE_VIDEOS = "legionfight.php?do=GetFightVideos";

  // Feature switches, set from profile and login answers.
  static bool isShowInvite;
  static bool isShowGSCode;
  static bool isOpenMinor;
  static bool isOpenCardFight;
  static bool isOpenLegionBattle;
  static bool isOpenIDBind;
  static bool isOpenAppDriver;
  static bool isOpenDecompose;
  static int isOpenEVO;  // the level from which evolution is offered
  static double SBKasprel;
  static double SBKasprel1;
  // The legion.
  static inline std::string GET_LEGIONS = "legion.php?do=GetLegions";
  static inline std::string LEGION_SEARCH = "legion.php?do=Search";
  static inline std::string CREATE_LEGION = "legion.php?do=Create";
  static inline std::string MODIFY_SLOGAN = "legion.php?do=ModifySlogan";
  static inline std::string APPLY_JOIN_LEGION = "legion.php?do=Apply";
  static inline std::string APPLICANT_LIST = "legion.php?do=GetApplys";
  static inline std::string CHECK_APPLY_REQUEST = "legion.php?do=CheckApply";
  static inline std::string GET_LEGION_MEMBERS = "legion.php?do=GetMembers";
  static inline std::string MAKEOUT = "legion.php?do=MakeOut";
  static inline std::string ASSIGNMENT_LEGION = "legion.php?do=Transfer";
  static inline std::string UPGRADE_DUTY = "legion.php?do=UpgradeDuty";
  static inline std::string LEGION_RESIGN = "legion.php?do=Resign";
  static inline std::string EXIT_LEGION = "legion.php?do=Exit";
  static inline std::string UPGRADE_LEGION_BADGE = "legion.php?do=UpgradeEmblem";
  static inline std::string MODIFY_LEGION_BADGE = "legion.php?do=ModifyEmblem";
  static inline std::string GET_LEGION_TECH = "legion.php?do=GetTech";
  static inline std::string LEGION_DONATE = "legion.php?do=Donate";
  static inline std::string LEGION_DONATE_ASSETS = "legion.php?do=DonateAssets";
  static inline std::string GET_LEGION_SETTING = "legion.php?do=GetSetting";
  static inline std::string HONOR_SHOP = "legion.php?do=HonorShop";
  static inline std::string BUY_LEGION_GOODS = "legion.php?do=BuyGoods";
  static inline std::string CLEAN_LEGIONSHOP_BUY_CD = "legion.php?do=CleanBuyCd";
  static inline std::string LEGION_CONTRIBUTION = "legion.php?do=Contribution";
  static inline std::string LEGION_SHOP = "legion.php?do=Shop";

  // The faction battle's requests; the eleven of the castle map go to the
  // cross-server battle's own server under "crossServerBattle.php" there.
  static inline std::string FACTION_BATTLE_GET_STATUS = "forceBattle.php?do=GetStatus";
  static inline std::string FACTION_BATTLE_GROUP_INFO = "forceBattle.php?do=JoinCamp";
  static inline std::string FACTION_BATTLE_MAP_DATAS = "forceBattle.php?do=GetMapInfo";
  static inline std::string FACTION_BATTLE_ATTACK = "forceBattle.php?do=Attack";
  static inline std::string FACTION_BATTLE_FIGHT = "forceBattle.php?do=Fight";
  static inline std::string FACTION_BATTLE_TOOLS_INFO = "forceBattle.php?do=GetProps";
  static inline std::string FACTION_BATTLE_BUY_TOOLS = "forceBattle.php?do=BuyProp";
  static inline std::string FACTION_BATTLE_ITEMS_INFO = "forceBattle.php?do=GetExchangeShop";
  static inline std::string FACTION_BATTLE_EXCHANGE_ITEMS = "forceBattle.php?do=Exchange";
  static inline std::string FACTION_BATTLE_RANK = "forceBattle.php?do=GetRank";
  static inline std::string FACTION_BATTLE_MY_RANK = "forceBattle.php?do=GetMyRank";
  static inline std::string FACTION_BATTLE_COLLECT = "forceBattle.php?do=Collect";
  static inline std::string GET_FACTION_PLAYERS = "forceBattle.php?do=GetCampUsers";
  static inline std::string FACTION_BATTLE_CLEAR_CD = "forceBattle.php?do=ClearCD";
  static inline std::string FACTION_BATTLE_GET_BUFF = "forceBattle.php?do=GetBuff";
  static inline std::string FACTION_BATTLE_GET_CLEAR_TIME_PRICE = "forceBattle.php?do=GetClearCDPrice";

  // The cross-server battle: status, match infos and betting on the home
  // server; the enter and reward-list requests on the battle server.
  static inline std::string TSB_GET_ACT_STATUS = "crossServerBattle.php?do=GetActStatus";
  static inline std::string TSB_GET_MATCH_INFOS = "crossServerBattle.php?do=GetMatchInfos";
  static inline std::string TSB_ENTER_BATTLE = "crossServerBattle.php?do=EnterBattle";
  static inline std::string TSB_GET_REWARD_LIST = "crossServerBattle.php?do=GetRewardList";
  static inline std::string TEAMSERVER_BATTLE_POUR_ODDS = "crossServerBattle.php?do=GetOdds";
  static inline std::string TEAMSERVER_BATTLE_POUR_BET = "crossServerBattle.php?do=Bet";
  static inline std::string TEAMSERVER_BATTLE_POUR_INFO = "crossServerBattle.php?do=GetBetInfo";
};


}  // namespace card::config
