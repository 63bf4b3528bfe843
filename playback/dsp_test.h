// The DSP test: the test tone through every playback mode that the DSP's version calls for.
#pragma once

void main_test_dsp();
