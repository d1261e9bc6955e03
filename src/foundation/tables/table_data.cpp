/*
 * Picks the configuration bundle, reads table text from it, and holds the throwing helpers that
 * the TableData and GetRow templates call.
 */
#include "foundation/tables/table_data.h"

#include <fmt/core.h>

#include "channel/platform_sdk_manager.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/startup/damaged_file.h"
#include "platform/core/type_name.h"
#include "platform/resources/text_asset.h"

namespace Quorvane {
namespace {

std::string ConfigurationBundle() {
    // A value of 1 selects the bundle with the "-tigerhard" suffix; others select the plain one.
    const bool harderTiger = PlatformSDKManager::Instance().GetABConfig("xinnian", 1) == 1;
    return std::string(Const::CONFIG_DATA_PATH) + (harderTiger ? "-tigerhard" : "");
}

} // namespace

std::string ReadTableText(const std::string& tableName) {
    const std::string file = tableName + ".json";
    const auto asset = BundleManager::Instance().LoadBundle<TextAsset>(ConfigurationBundle(), file);
    if (!asset)
        throw DamagedFile(file, fmt::format("{} is missing", file));
    return std::string(asset->text);
}

void ThrowBadTable(const std::string& tableName, const JsonError& error) {
    // DamagedFile carries the file's name separately from the parser's reason, so
    // StartupCtrl::Halt can show the player the name alone.
    throw DamagedFile(tableName + ".json", fmt::format("{}.json is malformed: {}", tableName, error.what()));
}

void ThrowMissingRow(const std::type_info& rowType, int id) {
    throw std::out_of_range(fmt::format("no {} has the id {}", TypeName(rowType), id));
}

} // namespace Quorvane
