#pragma once

#include "hall_windows/table_options/booth_cell.h"

namespace Quorvane {

/// The one booth of a table that collects a set, with how much of the set is there.
class ExhibitionTableOptionSpecialCtrl final : public BoothCell {
public:
    void Init(std::shared_ptr<UExhibitionTable> record, int booth);

private:
    void OnCreate() override;
    void OnBtnClick() override;
    void ShowProgress();
    void ShowPrice();
};

/// The one booth of a table whose stones carry their own prices. Entry is free, until the table has its piece.
class ExhibitionTableOptionCollectCtrl final : public BoothCell {
public:
    void Init(std::shared_ptr<UExhibitionTable> record, const PExhibitionTable& pTable, int booth);

private:
    void OnBtnClick() override;
};

} // namespace Quorvane
