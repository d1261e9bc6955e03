/*
 * Registers `Font` as an asset kind kept in XML.
 */
#include "platform/ui/font.h"

#include "platform/resources/asset_kinds.h"

namespace Quorvane {

REGISTER_XML_ASSET(Font);

} // namespace Quorvane
