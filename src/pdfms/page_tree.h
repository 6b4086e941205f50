// Walks a document's page tree without recursion, so a tree tens of
// thousands of levels deep cannot exhaust the stack.  A tree deeper than any
// real document needs, or one that reaches an inner node twice (a loop, or
// a node shared so that the walk would grow exponentially), is damaged.
#ifndef PDFMS_PAGE_TREE_H
#define PDFMS_PAGE_TREE_H

#include <qpdf/QPDF.hh>

namespace pdfms {

constexpr int kMaxPageTreeDepth = 1000;

struct PageTreeCount {
    bool sound = false;
    long long pages = 0;
};

// Counts the leaves under the catalog's /Pages as qpdf reads the tree: a
// kid with a /Kids array is an inner node, any other dictionary a page.
PageTreeCount CountPageTree(QPDF& pdf);

}  // namespace pdfms

#endif
