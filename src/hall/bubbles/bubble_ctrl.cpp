/*
 * Picks a line or a face from the dialogue rows by table level and fits the bubble to it. InitText
 * and InitFace each choose a row, hide the whole bubble if there is none, and otherwise enable one
 * renderer and disable the other. The picking functions keep no state, so they also work without a
 * bubble.
 */
#include "hall/bubbles/bubble_ctrl.h"

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/records/hall_rows.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"

namespace Quorvane {

REGISTER_COMPONENT(BubbleCtrl);

namespace {

constexpr float kLeastWidth = 1.2f;
constexpr float kTextMargins = 0.5f;
constexpr int kAnyFaceLevel = 0; ///< A stop on the way, at no table.
constexpr int kPoorestLevel = 1;
constexpr int kMiddlingLevel = 2;
constexpr int kFirstFineLevel = 3;

const PDialogue* PickAny(const std::vector<const PDialogue*>& rows) {
    return rows.empty() ? nullptr : Random::Pick(rows);
}

} // namespace

std::vector<const PDialogue*> DialoguesOfType(int type) {
    std::vector<const PDialogue*> rows;
    for (const PDialogue& row : Rows<PDialogue>()) {
        if (row.Type == type)
            rows.push_back(&row);
    }
    return rows;
}

// Takes the list by value, so the filtering leaves a list that the caller keeps for later picks
// intact. Level 1 drops one face, levels 0 and 2 drop none, and other levels drop two.
const PDialogue* PickFace(std::vector<const PDialogue*> faces, int tableLevel) {
    std::erase_if(faces, [tableLevel](const PDialogue* face) {
        if (tableLevel == kPoorestLevel)
            return face->Dialogue == "T_Expre_Like";
        if (tableLevel == kAnyFaceLevel || tableLevel == kMiddlingLevel)
            return false;
        return face->Dialogue == "T_Expre_But" || face->Dialogue == "T_Expre_Halo";
    });
    return PickAny(faces);
}

const PDialogue* BubbleCtrl::GetTextInfo(int tableLevel) {
    // Levels from 3 up praise without a roll. Below that the roll gives 0 or 1, so praise and
    // remark are equally likely.
    const bool praises = tableLevel >= kFirstFineLevel || Random::Range(0, 2) == 0;
    return PickAny(DialoguesOfType(praises ? PDialogue::kPraise : PDialogue::kRemark));
}

const PDialogue* BubbleCtrl::GetFaceInfo(int tableLevel) {
    return PickFace(DialoguesOfType(PDialogue::kFace), tableLevel);
}

void BubbleCtrl::OnCreate() {
    m_Background = GetNode().Find<SpriteRenderer>("Background");
    m_FaceRenderer = GetNode().Find<SpriteRenderer>("Background/Face");
    m_TextMesh = GetNode().Find<WorldText>("Background/Text");
}

void BubbleCtrl::InitText(int tableLevel) {
    const PDialogue* line = GetTextInfo(tableLevel);
    if (!line)
        return SetActive(false);
    m_TextMesh->SetEnabled(true);
    m_FaceRenderer->SetEnabled(false);
    m_TextMesh->text = LocaleManager::GetTableTranslateString(*line, "Dialogue");
    // The text must be set before it is measured. A width of 0.5 gives 1.0 and is raised to 1.2; a
    // width of 2 gives 2.5.
    m_Background->drawSize.x = std::max(kLeastWidth, m_TextMesh->Width() + kTextMargins);
}

void BubbleCtrl::InitFace(int tableLevel) {
    const PDialogue* face = GetFaceInfo(tableLevel);
    if (!face)
        return SetActive(false);
    m_TextMesh->SetEnabled(false);
    m_FaceRenderer->SetEnabled(true);
    BundleManager::Instance().SetAssetBundleSprite(m_FaceRenderer, Const::SPRITE_ATLAS_EXHIBITION, face->Dialogue);
    // Resets the width, which a longer text may have stretched.
    m_Background->drawSize.x = kLeastWidth;
}

} // namespace Quorvane
