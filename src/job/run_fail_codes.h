// The run's own failure codes, logged on the "Fail" line of a file in place
// of an engine result.  They lie outside the engine's range and never equal
// the progress callback's abort answer (-2).
#ifndef JOB_RUN_FAIL_CODES_H
#define JOB_RUN_FAIL_CODES_H

enum RunFailCode {
    kFailSourceMissing = -1,   // no file at the source path
    kFailOutputTaken = -3,     // an earlier file of the run, or a done row, wrote this output path
    kFailOutputIsSource = -4,  // the output path is a source file of the run
    kFailNoEngine = -5         // no engine service could be created
};

#endif
