#pragma once

#include <string>

#include "platform/core/random.h"
#include "platform/scene/component.h"

// What moves the old master, wherever he appears. The text fields name clips of his skeleton.
namespace Quorvane {

class Skeleton;
struct PBeginnerGuide;

/// A master on the node of his skeleton.
class MasterFigure : public Component {
protected:
    /// Track 0 has his pose, and the gestures play over it.
    static constexpr int kPoseTrack = 0;
    static constexpr int kGestureTrack = 1;

    void OnCreate() override;
    Wait RandomSeconds(float least, float most) { return Seconds(random_.Range(least, most)); }

    Ref<Skeleton> skeleton;
    RandomGenerator random_;
};

/// The master of the guide's dialogues: he comes, talks for as long as his voice lasts, fidgets, and goes.
class Anim_ShifuCtrl final : public MasterFigure {
public:
    void StartTalk(const PBeginnerGuide& row);
    void IdleXiaoShi();

    std::string chuChang;
    std::string idle;
    std::string idleXiaoShi;
    std::string zhaYan;
    std::string zhiDian;
    std::string saoGuang;
    std::string shuoHua;

    COMPONENT_FIELDS(Component, chuChang, idle, idleXiaoShi, zhaYan, zhiDian, saoGuang, shuoHua)

private:
    void StopTalk();
    Routine BeginnerGuideAniCtrl();

    bool shiFuXiaoShi = false;
};

/// The master who waits at a booth to be asked.
class Anim_ShiFUBangXuan final : public MasterFigure {
public:
    std::string BX_ZhiDian1;
    std::string BX_ZhiDian2;
    std::string BX_YaoTou;
    std::string BX_Idle;
    std::string BX_SaoGuang;

    COMPONENT_FIELDS(Component, BX_ZhiDian1, BX_ZhiDian2, BX_YaoTou, BX_Idle, BX_SaoGuang)

private:
    void OnCreate() override;
    Routine Idle();
};

/// The master who offers his help.
class Anim_ShiFuAD final : public MasterFigure {
public:
    std::string BX_ZhiDian1;
    std::string BX_ZhiDian2;
    std::string BX_Idle;
    std::string BX_DianTou;

    COMPONENT_FIELDS(Component, BX_ZhiDian1, BX_ZhiDian2, BX_Idle, BX_DianTou)

private:
    void OnCreate() override;
    Routine Idle();
};

/// The master who has made his choice.
class Anim_ShiFuXuanDing final : public MasterFigure {
public:
    std::string XD_ZhiDian1;
    std::string XD_DianTou;

    COMPONENT_FIELDS(Component, XD_ZhiDian1, XD_DianTou)

private:
    void OnCreate() override;
    void PlayXuanDingAnim();
};

} // namespace Quorvane
