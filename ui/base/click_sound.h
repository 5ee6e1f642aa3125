// The click that a control plays before it acts.
#pragma once

void PlayClickSound();
