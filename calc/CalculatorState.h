#pragma once

#include "calc/CalcValue.h"

namespace calc {

// Everything the calculations keep between clicks. All values start Empty and are only
// ever overwritten; a failed click leaves what it had stored so far.
struct CalculatorState {
    // Bore size
    CalcValue BorePressure;
    CalcValue BoreLoad;
    CalcValue BoreSafety;
    CalcValue BoreArea;
    CalcValue BoreInches;
    CalcValue BoreMillimeters;

    // Cylinder force
    CalcValue ForcePressure;
    CalcValue ForceBoreSize;
    CalcValue ForceRodSize;
    CalcValue ForcePistonArea;
    CalcValue ForceRodArea;
    CalcValue ForceNetArea;
    CalcValue ForcePush;
    CalcValue ForcePull;

    // Valve Cv, shared with the pressure drop; CvFlow also feeds the flow total
    CalcValue CvPressure;
    CalcValue CvTemperature;
    CalcValue CvBore;
    CalcValue CvStroke;
    CalcValue CvTime;
    CalcValue CvCylinders;
    CalcValue CvVolume;
    CalcValue CvCompression;
    CalcValue CvFlow;
    CalcValue CvAllowedDrop;
    CalcValue CvFactor;

    // System flow total
    CalcValue FlowTotal;

    // Pressure drop of a chosen valve
    CalcValue PsidValveCv;
    CalcValue PsidScaledFlow;
    CalcValue PsidAbsTemperature;
    CalcValue PsidCvRatioSquared;
    CalcValue PsidAbsPressure;
    CalcValue PsidDropProduct;
    CalcValue PsidDrop;
    CalcValue PsidResult;
};

} // namespace calc
