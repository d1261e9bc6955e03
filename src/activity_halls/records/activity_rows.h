#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// What the activities of both halls have in common: a set of jades to collect, one from each of its tables.
struct ActivityRow {
    int id = 0;
    std::string name;
    std::string tables;        ///< PExhibitionTable ids, separated by commas.
    std::string model;         ///< The scene object that displays the collection.
    std::string jade_model_ix; ///< "jade id,slot|...": where in that object each jade goes.
    int ticket_income = 0;     ///< Only shown.
    std::string desc;
};

/// A five-bull activity: its tables stand in the hall while its challenge runs.
struct PWuNiuRoomActivity : ActivityRow {
    int cost_diamond = 0; ///< For every start but the first.
    float cooldown = 0;   ///< Hours.
    float duration = 0;   ///< Hours.

    FIELDS(id, name, tables, model, jade_model_ix, cost_diamond, cooldown, duration, ticket_income, desc)
};

/// A tiger activity: each table is a stage of the guessing game. The lists by stage are separated by "|".
struct PTigerActivity : ActivityRow {
    std::string time; ///< "start/end": when its poster is shown.
    std::string skin_icon;
    std::string poster_icon;
    std::string jade_cost; ///< "stage,gold won|...", stages counted from 0.
    std::string retry_adv_count;
    std::string masterWorker_times;
    std::string boss;
    std::string desc_in;

    FIELDS(id, name, time, skin_icon, poster_icon, tables, model, jade_model_ix, jade_cost, retry_adv_count,
           masterWorker_times, boss, ticket_income, desc, desc_in)
};

} // namespace Quorvane
