// The benchmark's corpus: PDF files of varied shape written into a work
// folder: one page, many text pages (with and without object streams) and
// large image streams of incompressible bytes.
#ifndef BENCH_BENCH_CORPUS_H
#define BENCH_BENCH_CORPUS_H

#include <string>
#include <vector>

namespace bench {

struct CorpusFile {
    std::string name;
    std::string path;
    int textPages;
    int imagePages;  // one 2 MB image each
    bool objectStreams;
};

// What the corpus holds; the largest text file comes first.
std::vector<CorpusFile> CorpusPlan(const std::string& folder);
void WriteCorpus(const std::vector<CorpusFile>& files);

}  // namespace bench

#endif
