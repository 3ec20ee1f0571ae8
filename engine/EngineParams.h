#pragma once

#include <QtGlobal>

class LineReader;

// The engine's settings from "inp.par": "key = value" lines; empty lines and lines that start
// with ";" or "#" are passed over; keys are compared without regard to case.
struct EngineParams {
    qint64 delayMs = 0;     // delay_ms: how long the run waits before it reads its input
    int minSequences = 1;   // min_sequences: fewer sequences than this are a failure
};

// Raises EngineFailure for a line without "=", an unknown key or a value out of range.
EngineParams ReadEngineParams(LineReader& reader);
