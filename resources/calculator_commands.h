#pragma once
// The menu commands the calculator itself answers, and the method of TAbacord each calls: the
// keypad routes its menu by this table, and whatever drives the calculator alone as the keypad
// would (a test's oracle) uses it too.

#include "core/engine/abacord.h"
#include "resources/window_ids.h"

struct CalculatorCommand {
    unsigned id;
    void (TAbacord::*handler)();
};

inline constexpr CalculatorCommand CalculatorCommands[] = {
    {MenuCommand::CopyToClipboard, &TAbacord::CMCut},
    {MenuCommand::PasteFromClipboard, &TAbacord::CMPaste},
    {MenuCommand::Observations, &TAbacord::CMSumCt},
    {MenuCommand::SumX, &TAbacord::CMSumx},
    {MenuCommand::SumX2, &TAbacord::CMSumx2},
    {MenuCommand::SumY, &TAbacord::CMSumy},
    {MenuCommand::SumY2, &TAbacord::CMSumy2},
    {MenuCommand::MacroInUse, &TAbacord::CMMac},
    {MenuCommand::SampleDeviationX, &TAbacord::CMSDevN1x},
    {MenuCommand::PopulationDeviationX, &TAbacord::CMSDevNx},
    {MenuCommand::MeanX, &TAbacord::CMMeanx},
    {MenuCommand::MeanY, &TAbacord::CMMeany},
    {MenuCommand::SampleDeviationY, &TAbacord::CMSDevN1y},
    {MenuCommand::PopulationDeviationY, &TAbacord::CMSDevNy},
    {MenuCommand::SumXY, &TAbacord::CMSumxy},
    {MenuCommand::Slope, &TAbacord::CMSlope},
    {MenuCommand::Intercept, &TAbacord::CMIntercept},
    {MenuCommand::Correlation, &TAbacord::CMCorrelation},
    {MenuCommand::EstimateY, &TAbacord::CMEstimateY},
    {MenuCommand::EstimateX, &TAbacord::CMEstimateX},
};
