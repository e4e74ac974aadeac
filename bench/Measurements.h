#pragma once

/// The groups of figures that the benchmark takes. Each throws when the app does not do what it measures.
namespace bench {

class Report;

/// Start-up, memory and rest of the real program in a real window.
void measureProcesses(Report& report);

// The others run on the fake platform, so they count our own work and nothing of Qt's.
void measureFrames(Report& report);
void measureSearch(Report& report);
void measureMemory(Report& report);

} // namespace bench
