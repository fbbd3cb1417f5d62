// The files a plugin made for one output in memory, written as every output
// is (files/output_file.h): the output's own file under the name given, its
// companions beside it under their own names, all put in place together.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct MadeFile {
    std::string name;   // file name, without a folder
    std::string bytes;  // the whole content
};

struct MadeFiles {
    std::vector<MadeFile> files;  // the output's own file first
    bool outOfMemory = false;     // a file could not be kept
};

// The plugins' file sink (TessoralFileSink) with a MadeFiles as its context:
// keeps a copy of the file.
int KeepMadeFile(void* context, const char* name, const void* data, std::size_t size);

// The file name of `path` (what follows its last "/").
std::string FileNameOf(const std::string& path);

// Writes `made` to `path` and its companions into path's folder; `failureStart`
// as WriteOutputFiles takes it.  Once they are in place, every file of
// `companions` (file names in path's folder) that this output did not make is
// removed: it would lend the new file what the one it replaced held.  To
// standard output ("-", files/standard_streams.h) only a lone file goes.
// Returns 1 when everything was written.
int WriteMadeFiles(const std::string& path, const MadeFiles& made, const std::vector<std::string>& companions,
                   const char* failureStart);
