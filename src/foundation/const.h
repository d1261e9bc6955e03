/*
 * Gathers the literals by which other code looks things up: table keys, bundle paths, names of
 * layers and tags, ids and some fixed numbers. Nothing here runs; a text is handed to a lookup
 * such as `ConfigInt` or `SetAssetBundleSprite`, so a wrong letter still compiles and shows only
 * when the lookup is made. What counts there is the text, not the constant's name, and the two can
 * differ. The strings are plain pointers, so `==` between two of them compares addresses, not
 * letters.
 */
#pragma once

/// Names and numbers that are fixed at build time. What a designer may tune is in the PConfig table instead.
namespace Quorvane::Const {

// Keys of the PConfig table.
inline constexpr const char* KEY_USER_INITIAL_GOLD = "PlayerInitialGold";
// This is the key and not the amount; the amount comes from the table when the key is looked up.
inline constexpr const char* KEY_USER_INITIAL_DIAMOND = "PlayerInitialDiamond";
inline constexpr const char* KEY_FEE_PER_COIN = "FeePerCoin";
inline constexpr const char* KEY_MAX_VISITOR_LEVEL = "MaxVisitorLevel";
inline constexpr const char* KEY_MAX_TICKET_FEE_LEVEL = "MaxTicketFeeLevel";
inline constexpr const char* KEY_MAX_TORCH_LEVEL = "MaxTorchLevel";
// A different row from `MaxTorchLevel`. The two constants are one word apart, so check which limit
// a caller means.
inline constexpr const char* KEY_MAX_REAL_TORCH_LEVEL = "MaxRealTorchLevel";
inline constexpr const char* KEY_MAX_TOUR_BUS_LEVEL = "MaxTourBusLevel";
inline constexpr const char* KEY_MAX_SWEEP_BOT_NUM = "MaxSweepBot";
inline constexpr const char* KEY_TOUR_BUS_CD_TIME = "TourBusCoolDownTime";
inline constexpr const char* KEY_GOLD_X2_CD_TIME = "GoldX2AdvCoolDownTime";
inline constexpr const char* KEY_REPAIR_TABLE_CD_TIME = "RepairTableCoolDownTime";
inline constexpr const char* KEY_REPAIR_TABLE_TOTAL_RATE = "RepairTableTotalRate";
inline constexpr const char* KEY_REPAIR_TABLE_OFFLINE_RATE = "RepairTableOfflineRate";
inline constexpr const char* KEY_REPAIR_TABLE_OFFLINE_MAX_TIME = "RepairTableOfflineMaxTime";
inline constexpr const char* KEY_REPAIR_TABLE_ONLINE_ADD_DURATION = "RepairTableOnlineAddDuration";
// The shop window reads this as the second number of its digs caption: with 3 digs left and a row
// value of 5, the format receives 3 and 5. The window does not cap the stock with it, so a larger
// stock is shown as it is.
inline constexpr const char* KEY_DIG_SHOP_MAX_ENTER_TIMES = "DigShopMaxEnterTimes";
inline constexpr const char* KEY_DIG_SHOP_RECOVER_DURATION = "DigShopRecoverDuration";
inline constexpr const char* KEY_DIG_SHOP_EXP_BIG_CHIP = "AddShopExpPerBigChip";
inline constexpr const char* KEY_DIG_SHOP_EXP_SMALL_CHIP = "AddShopExpPerSmallChip";
inline constexpr const char* KEY_DIG_SHOP_UNLOCK_REQUIRE_LEVEL = "DigShopUnlockRequireLevel";
inline constexpr const char* KEY_WUNIU_MAX_JADES = "WuNiuMaxCollectJadeNum";
inline constexpr const char* KEY_WUNIU_TICKET_INCOME = "WuNiuMaxTicketIncome";
inline constexpr const char* KEY_FOUNTAIN_PRODUCE_GOLD_SPEED_PER_STAR = "FountainProduceGoldSpeedPerStar";
inline constexpr const char* KEY_FOUNTAIN_PRODUCE_MAX_GOLD = "FountainProduceMaxGoldPerStar";
inline constexpr const char* KEY_OFFLINE_INCOME_MAX_TIME = "OfflineIncomeMaxTime";
inline constexpr const char* KEY_OFFLINE_INCOME_PRODUCE_GOLD_SPEED = "OfflineIncomeProduceGoldSpeed";
inline constexpr const char* KEY_MAX_SWEEP_BOT_WORK_TIME = "MaxSweepBotWorkTime";
inline constexpr const char* KEY_MAX_SWEEP_BOT_SLEEP_TIME = "MaxSweepBotSleepTime";
inline constexpr const char* KEY_AD_HELP_STONE_COUNT = "AdHelpStoneCount";
inline constexpr const char* KEY_BIGTURNTABLE_COUNT = "BigturntableCount";
inline constexpr const char* KEY_BIGTURNTABLE_FREE_COUNT = "BigturntableFreeCount";
inline constexpr const char* KEY_BIGTURNTABLE_LEVEL = "BigturntableLevel";
inline constexpr const char* KEY_STONE_IDENTIFY_POS_SCALE = "StoneIdentifyPosScale";
inline constexpr const char* KEY_QUEST_UNLOCK_LEVEL = "QuestUnlockLevel";
inline constexpr const char* KEY_BLESSING_TIME = "CoolingTimeOfBlessingBag";
// Only the text, `BlessingBagCount`, has to agree with the table. The constant itself can be
// renamed without touching the data.
inline constexpr const char* KEY_BLESSING_COUN = "BlessingBagCount";
inline constexpr const char* KEY_AD_RETURN_GOLD_COUNT = "AdReturnGoldCount";
inline constexpr const char* KEY_THIEF_MAXHP = "ThiefHp";
inline constexpr const char* KEY_THIEF_MOVE_SPEED = "ThiefMoveSpeed";
inline constexpr const char* KEY_THIEF_STEAL_GOLD_COUNT = "ThiefStealCount";
inline constexpr const char* KEY_THIEF_STEAL_TIME_INTERVAL = "ThiefStealTimeInterval";
inline constexpr const char* KEY_THIEF_TARGET_STEAL_MULTIPE = "ThiefTargetStealMultiple";
inline constexpr const char* KEY_THIEF_CD_TIME = "ThiefCDTime";
inline constexpr const char* KEY_VILLATREE_FEEDFISH_FOOD_COUNT = "FeedFishFoodCount";
inline constexpr const char* KEY_VILLATREE_FEEDFISH_ADD_ESSENCE_TIME = "FeedFishAddEssenceTime";
inline constexpr const char* KEY_VILLATREE_FEEDFISH_TRIPLE_NUMBER = "FeedFishTripleNum";
inline constexpr const char* KEY_VILLATREE_FEEDFISH_TRIPLE_TIME = "FeedFishTripleTime";
inline constexpr const char* KEY_VILLATREE_FEEDFISH_ESSENCE_TIME = "FeedFishEssenceTime";
inline constexpr const char* KEY_VILLATREE_FISHFOOD_CAPACTITY = "FishFoodCapacity";
inline constexpr const char* KEY_VILLFISH_FISHFOOD_CAPACTITY_LEVELUP_COST = "FishFoodCapacityLvUpCost";
// The text must equal the key of the row letter for letter, so its spelling can change only
// together with the table's.
inline constexpr const char* KEY_VILLA_TASK_AD_REFRESH_NUM = "VillaTaskAResreshNum";
inline constexpr const char* KEY_VILLA_TASK_AD_ADD_FISHFOOD_NUM = "VillaTaskAdAddFishFoodNum";
inline constexpr const char* KEY_VILLA_TASK_AD_ADD_FISHFOODS = "VillaTaskAdAddFishFoods";
inline constexpr const char* KEY_VILLA_PROBABILITY_BIRD = "ProbabilityOfAuspiciousBird";
inline constexpr const char* KEY_VILLA_ACCELERATION_TIME = "AccelerationTimeOfTree";
inline constexpr const char* KEY_VILLA_UNLOCJING_LEVEL = "FishPondUnlockingLevel";
inline constexpr const char* KEY_TIGER_UNLOCKING_STAR = "TigerUnlockingStar";
inline constexpr const char* KEY_WUNIU_UNLOCKING_STAR = "WuNiuUnlockingStar";
inline constexpr const char* KEY_AD_SLICE_LIFE = "AdSliceLife";
inline constexpr const char* KEY_AD_TORCH_LIFE = "AdTorchLife";
inline constexpr const char* KEY_VIP_SYSTEM_COUNT = "VIPSystemCount";
inline constexpr const char* KEY_SPECIAL_GIFT_COUNT = "SpecialGiftCount";

// Reserved keys that have no row and no reader.
inline constexpr const char* KEY_DIG_SHOP_MAX_LEVEL = "DigShopMaxLevel";
inline constexpr const char* KEY_FESTIVAL_COUN = "FestivalCurrencyCap";
inline constexpr const char* KEY_GIFT_RATE = "SpecialGiftRate";
// Written in another style than the table keys above: the text is the constant's own name in lower
// case.
inline constexpr const char* KEY_USER_LEVEL = "key_user_level";

// Frame rates.
inline constexpr int NORMAL_FRAMERATE = 60;
// A frame lasts 100 ms at this rate against about 16.7 ms at 60, so per-frame work has to scale
// with the elapsed time. `PinchCamera` does: with a dampening of 10 it closes about 63% of the gap
// in one such frame, and about 15% in one at 60.
inline constexpr int LIMIT_FRAMERATE = 10;

// Tables and scenes.
inline constexpr const char* CONFIG_DATA_PATH = "Combine/Data/Config";
// `Single` and `Combine` are two separate roots, so an asset that moves from one to the other
// needs a new path here.
inline constexpr const char* SINGLE_SCENE_PATH = "Single/Scenes";

// Sprite atlases. A bundle under "Shares" is never unloaded.
inline constexpr const char* SPRITE_ATLAS_BASE_PATH = "Single/Shares/SpriteAtlas";
// The atlas paths are spelled out in full, not built from `SPRITE_ATLAS_BASE_PATH`, so moving the
// folder means changing every line of this group. Each names a bundle file with its `.ab` ending,
// whereas the constants further down name folders.
inline constexpr const char* SPRITE_ATLAS_COMMON = "Single/Shares/SpriteAtlas/UI_Common.ab";
inline constexpr const char* SPRITE_ATLAS_JADEBOOK = "Single/Shares/SpriteAtlas/UI_JadeBook.ab";
inline constexpr const char* SPRITE_ATLAS_EXHIBITION = "Single/Shares/SpriteAtlas/UI_Exhibition.ab";
inline constexpr const char* SPRITE_ATLAS_EXHIBITION_TABLE = "Single/Shares/SpriteAtlas/SP_ExhibitionTable.ab";
inline constexpr const char* SPRITE_ATLAS_EXHIBITION_WALL = "Single/Shares/SpriteAtlas/SP_ExhibitionWall.ab";
inline constexpr const char* SPRITE_ATLAS_EXHIBITION_BG = "Single/Shares/SpriteAtlas/SP_ExhibitionBg.ab";
// A separate bundle from `SP_ExhibitionBg.ab`, so a sprite moved between the two has to be asked
// for under the other constant.
inline constexpr const char* SPRITE_ATLAS_EXHIBITION_BG2 = "Single/Shares/SpriteAtlas/SP_ExhibitionBg2.ab";
inline constexpr const char* SPRITE_ATLAS_SLICE_STONE = "Single/Shares/SpriteAtlas/UI_SliceStone.ab";
// The shop window passes this together with the `icon` of a `PCarveStyle` row, so the names in
// that column have to be sprites of this bundle.
inline constexpr const char* SPRITE_ATLAS_CARVESTYLE = "Single/Shares/SpriteAtlas/UI_CarveStyle.ab";
inline constexpr const char* SPRITE_ATLAS_SAW_TABLE = "Single/Shares/SpriteAtlas/UI_SawTable.ab";
inline constexpr const char* SPRITE_ATLAS_DIG_CHIP = "Single/Shares/SpriteAtlas/SP_DigChip.ab";
inline constexpr const char* SPRITE_ATLAS_WUNIU = "Single/Shares/SpriteAtlas/SP_WuNiu.ab";
inline constexpr const char* SPRITE_ATLAS_WUNIU_1 = "Single/Shares/SpriteAtlas/SP_WuNiu1.ab";
inline constexpr const char* SPRITE_ATLAS_BUILDING = "Single/Shares/SpriteAtlas/SP_Building.ab";
// Go by the path when looking for the asset: the bundle is `SP_Gold.ab`, which the constant's name
// does not suggest.
inline constexpr const char* SPRITE_ATLAS_TREE_CHIP = "Single/Shares/SpriteAtlas/SP_Gold.ab";
inline constexpr const char* SPRITE_ATLAS_TIGER_CHIP = "Single/Shares/SpriteAtlas/UI_Tiger.ab";
inline constexpr const char* SPRITE_ATLAS_VILLA = "Single/Shares/SpriteAtlas/UI_Villa.ab";

// Folders of object templates.
inline constexpr const char* SINGLE_UI_SHARE_COMMON_PATH = "Single/Shares/UIPrefab/Common";
inline constexpr const char* SINGLE_UI_VISITOR_PATH = "Single/Shares/UIPrefab/Visitor";
inline constexpr const char* SINGLE_UI_BIRD_PATH = "Single/Shares/UIPrefab/Bird";
inline constexpr const char* SINGLE_UI_EXPRE_PATH = "Single/Shares/UIPrefab/Dialogue";
// Lies outside `Shares`, so the promise that a bundle is never unloaded does not cover it, unlike
// its near namesake `SINGLE_UI_SHARE_COMMON_PATH`. The same goes for the other folders below that
// lack `Shares` in their path.
inline constexpr const char* SINGLE_UI_COMMON_PATH = "Single/UIPrefab/Common";
inline constexpr const char* SINGLE_UI_EXHIBIT_PATH = "Single/UIPrefab/Exhibit";
inline constexpr const char* SINGLE_ANIM_FUHUNPC_PATH = "Single/WuHuNpc";
inline constexpr const char* SINGLE_UI_SKELETAL_PATH = "Single/UIPrefab/Skeletal";

// Models, textures and materials.
inline constexpr const char* SINGLE_CARVE_STYLE_PATH = "Single/Model/CarveStyle";
inline constexpr const char* SINGLE_MODEL_STONE_PATH = "Single/Model/Stone";
inline constexpr const char* SINGLE_MODEL_CRACK_PATH = "Single/Model/Crack";
inline constexpr const char* SINGLE_MODEL_SAWTABLE_PATH = "Single/Model/SawTable";
inline constexpr const char* SINGLE_MODEL_JADE_PATH = "Single/Model/Jade";
inline constexpr const char* SINGLE_MODEL_FISH_PATH = "Single/Model/Fish";
// The texture folders lie under `Shares` while the model folders above do not, so a model's bundle
// and that of its texture need not live equally long.
inline constexpr const char* SINGLE_TEXTURE_JADE_PATH = "Single/Shares/Texture/Jade";
inline constexpr const char* SINGLE_TEXTURE_COMMON_PATH = "Single/Shares/Texture/Common";
inline constexpr const char* SINGLE_TEXTURE_MAYSTONECORE_PATH = "Single/Shares/Texture/QieMian_KN_Tex";
inline constexpr const char* COMBINE_MATERIAL_STONE_CORE_PATH = "Combine/Material/Shares/StoneCore1";
inline constexpr const char* COMBINE_MATERIAL_STONE_CROSSCORE_PATH = "Combine/Material/Shares/CrossCore";
// The path narrows what the name leaves open: this is the folder of the fish materials alone.
inline constexpr const char* SINGLE_MODEL_MATERIAL_PATH = "Combine/Material/Shares/Fish";
// A bare folder name without the `Single` or `Combine` root that the paths above begin with, so it
// cannot be used like one of them.
inline constexpr const char* JADE_IMAGE_DIR = "JadeImage";

// Layers.
inline constexpr const char* LAYER_UI = "UI";
inline constexpr const char* LAYER_STONE = "Stone";
// The space is part of the name; without it the text would name another layer.
inline constexpr const char* LAYER_IGNORE_RAYCAST = "Ignore Raycast";
inline constexpr const char* LAYER_CARVE_STYLE = "CarveStyle";
inline constexpr const char* LAYER_STONE_CRACK = "StoneCrack";
inline constexpr const char* LAYER_STONE_EDGE = "StoneEdge";
inline constexpr const char* LAYER_JADE = "Jade";
inline constexpr const char* LAYER_EXHIBITION_TABLE = "ExhibitionTable";
inline constexpr const char* LAYER_GOLD = "Gold";
inline constexpr const char* LAYER_REPAIR_BTN = "RepairBtn";
inline constexpr const char* LAYER_DIG_CELL = "DigCell";
inline constexpr const char* LAYER_DIG_SHOP = "DigShop";
// The text is `WuNiuRoom`, without the `DIG` of the constant, and it is the text that a node's
// layer has to match.
inline constexpr const char* LAYER_DIG_WUNIU = "WuNiuRoom";
inline constexpr const char* LAYER_FOUNTAIN = "Fountain";
inline constexpr const char* LAYER_SWEEP_BOT = "SweepBot";
inline constexpr const char* LAYER_UNLOCKDOOR = "UnlockDoor";
inline constexpr const char* LAYER_SPECIALGIFT = "SpecialGift";
inline constexpr const char* LAYER_BLESSINGBAG = "BlessingBag";
inline constexpr const char* LAYER_THIEF = "Thief";
inline constexpr const char* LAYER_TIGER = "Tiger";

// Tags of the header's icons, which flying coins, diamonds and stars aim at.
inline constexpr const char* TAG_HEADER_GOLD = "HeaderGold";
inline constexpr const char* TAG_HEADER_DIAMOBD = "HeaderDiamond";
inline constexpr const char* TAG_HEADER_STAR = "HeaderStar";

// Slicing, in scene units.
inline constexpr float SLICE_CARVE_LEN = 0.01f;
// This is a tenth of the thickness below (0.004 against 0.04), and the carve length is a quarter
// of it. The three are independent literals, so changing one does not keep the proportions.
inline constexpr float SLICE_CORE_LEN = 0.004f;
inline constexpr float SLICE_THICKNESS = 0.04f;

// Jade sizes.
inline constexpr int PJADE_SIZE_SMALL = 1;
// The sizes rise from 1 to 3, so they can be compared with `<`. A field left at zero is none of
// them, and an index into a zero-based array needs 1 taken off.
inline constexpr int PJADE_SIZE_MEDIUM = 2;
inline constexpr int PJADE_SIZE_BIG = 3;

// Inspecting a stone.
inline constexpr float TORCH_MOVE_SPEED = 0.01f;
inline constexpr float UI_POWER_SPEED = 3.0f;
inline constexpr float TORCH_DISTANCE = 0.3f;
inline constexpr int TORCH_POS_COUNT = 4;
inline constexpr int GAP_POINT_COUNT = 2;
// Being `constexpr`, this cannot be switched while the game runs; a change means rebuilding
// whatever includes this header.
inline constexpr bool TEST_CORE = false;

// Hall speed-up.
inline constexpr int MAX_SPEED_UP_POWER = 300;
// One letter away from `MAX_SPEED_UP_POWER` and a tenth of its value, so a mix-up compiles and
// moves the limit tenfold.
inline constexpr int MAX_SPEED_AUP_POWER = 30;

// The rooms, tables and booths that the guide leads through.
inline constexpr int GUIDE_FIRST_ROOM = 1;
// Room, table and booth are all 1 here but count different things, so one constant cannot stand in
// for another: in the second set the same three are 2, 4 and 10.
inline constexpr int GUIDE_FIRST_TABLE = 1;
inline constexpr int GUIDE_FIRST_BOOTH = 1;
inline constexpr int GUIDE_ROOM_RUYI = 2;
inline constexpr int GUIDE_TABLE_RUYI = 4;
inline constexpr int GUIDE_BOOTH_RUYI = 10;

/// The room whose opening also opens the five-bull hall, and where its tables stand.
inline constexpr int WUNIU_ROOM = 4;
/// The one PStoneCore row that holds no jade.
inline constexpr int PLAIN_STONE_CORE = 100019;

// Streak lengths after which a booth evens out its luck.
inline constexpr int PROTECT_MAYSTONECORE_COUNT = 2;
// The three streak lengths are equal but separate, so each can be changed without moving the
// others.
inline constexpr int PROTECT_NO_CRACK = 2;
inline constexpr int PROTECT_HAVE_CRACK = 2;

// Prices.
inline constexpr float SELL_PRICE_RATIO = 0.8f;

// Currency item ids.
inline constexpr int REWARD_ITEM_GOLD = 100001;
// No constant here has the id 100002, so do not reach a currency by counting on from gold; use its
// name.
inline constexpr int REWARD_ITEM_DIAMOND = 100003;
inline constexpr int REWARD_ITEM_VIDEO = 100004; ///< As a price: paid by watching a video.
inline constexpr int REWARD_ITEM_ESSENCE = 100005;
inline constexpr int REWARD_ITEM_FISH_FOOD = 100006;

// Buildings and skins that the code knows by id.
inline constexpr int BUILDING_ZHANTING = 20;
// This is a skin id, while the line above holds a building id, in spite of the shared ending. Both
// are plain integers, so the compiler does not notice when one is passed for the other.
inline constexpr int SKIN_ZHANTING = 96;
inline constexpr int SKIN_ZHANTING_GUOQING = 98;
// The skin ids here are 96, 98 and 99, so a loop from the first to the last would also meet 97,
// which has no name here.
inline constexpr int SKIN_ZHANTING_CHRISTMAS = 99;
inline constexpr int BUILDING_FOUNTAIN = 2;

} // namespace Quorvane::Const
