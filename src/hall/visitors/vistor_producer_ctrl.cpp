/*
 * Produces visitors on behalf of the table on the same node. OnCreate finds the table, so it has
 * to run before Init, which sets the pace and may place a first visitor. From then on Update
 * compares the clock with nextGenerateTime and sends a wave to the street when it is due, while
 * table notifications refresh the pace.
 */
#include "hall/visitors/vistor_producer_ctrl.h"

#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/upgrade_rows.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/visitors/visitor_ctrl.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "stone/records/stone_rows.h"

namespace Quorvane {

REGISTER_COMPONENT(VistorProducerCtrl);

namespace {

constexpr int kFirstWaveWithinSeconds = 20;
constexpr int kDefaultVisitorPercent = 30;

/// A table of the fourth level draws visitors at the pace of the first, and so does one that has only one booth.
int BoothOfLevel(const PExhibitionTable& row, int level) {
    // A third-level table without booth_3 falls through to booth_1, even if it has a booth_2.
    if (level == 3 && row.booth_3)
        return row.booth_3;
    return level == 2 && row.booth_2 ? row.booth_2 : row.booth_1;
}

} // namespace

void VistorProducerCtrl::OnCreate() {
    tableCtrl = GetComponent<ExhibitionTableCtrl>();
    ExNotify::Instance().RegisterNotify(TABLE_UPDATED, &VistorProducerCtrl::HandleNotification, this);
    // The random delay keeps tables created together from sending their first waves at the same
    // moment.
    nextGenerateTime = Time::Elapsed() + Random::Range(0, kFirstWaveWithinSeconds);
}

void VistorProducerCtrl::OnDestroy() {
    // The registration holds a pointer to this component, so it must end with it.
    ExNotify::Instance().UnRegisterNotify(this);
}

void VistorProducerCtrl::Init() {
    UpdateGenDuration();
    GenDefaultVisitor();
}

void VistorProducerCtrl::HandleNotification(const NotifyArgs& args) {
    // The notification carries whichever table was updated; those of other tables are ignored.
    if (args.Args.As<Ref<ExhibitionTableCtrl>>() == tableCtrl)
        UpdateGenDuration();
}

void VistorProducerCtrl::Update() {
    if (duration > 0 && Time::Elapsed() > nextGenerateTime && tableCtrl->IsOnShow())
        NewVisitor();
}

void VistorProducerCtrl::UpdateGenDuration() {
    // Off show, the old duration stays, which is harmless because Update tests IsOnShow as well.
    if (tableCtrl->IsOnShow())
        duration = GetRow<PBooth>(BoothOfLevel(*tableCtrl->pTable, tableCtrl->table->Level)).new_visitor_speed;
}

void VistorProducerCtrl::GenDefaultVisitor() {
    if (tableCtrl->IsOnShow() && Random::Range(0, 100) < kDefaultVisitorPercent)
        PlaceVisitor(tableCtrl->RandomVisitSeat()->GetNode());
}

void VistorProducerCtrl::NewVisitor() {
    // Counting from now, not from the moment that was due, gives one wave after a long time off
    // show instead of a burst to catch up.
    nextGenerateTime = Time::Elapsed() + duration;
    const int rate = GetRow<PVistorNumLevel>(Hall().VisitorLevel).exhibition_table_new_vistor_rate;
    // The rate is a percentage of companions: 250 gives two for sure and a third on a roll below
    // 50, so the wave has three or four visitors.
    const int companions = rate / 100 + (Random::Range(0, 100) < rate % 100 ? 1 : 0);
    for (int i = 0; i < 1 + companions; ++i)
        PlaceVisitor(*ExhibitionCtrl::Instance().RandomStreetPoint(tableCtrl->Street()));
}

void VistorProducerCtrl::PlaceVisitor(const Node& place) {
    const Ref<Node> figure = NewGuestFigure(place.Position(), &ExhibitionCtrl::Instance().visitorPool);
    figure->SetName(fmt::format("{}Room{}", figure->Name(), tableCtrl->pTable->exhibition_room));
    VisitorCtrl::SendIn(*figure, tableCtrl->Street());
}

} // namespace Quorvane
