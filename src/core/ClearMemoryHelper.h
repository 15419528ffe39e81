#pragma once

// Gives the heap's free pages back to the system.
void ClearMemory();
