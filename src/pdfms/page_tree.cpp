/*
 * Counts the pages under the catalog's /Pages, using an explicit stack of (node, depth) pairs in
 * place of recursion. The count is marked sound only when the walk ends without passing the depth
 * limit and without meeting an indirect inner node twice.
 */
#include "pdfms/page_tree.h"

#include <set>
#include <utility>
#include <vector>

namespace pdfms {

PageTreeCount CountPageTree(QPDF& pdf) {
    PageTreeCount result;
    QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
    if (!root.isDictionary()) return result;
    std::set<QPDFObjGen> innerNodes;
    std::vector<std::pair<QPDFObjectHandle, int>> pending{{root, 1}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        QPDFObjectHandle kids = node.getKey("/Kids");
        if (!kids.isArray()) {
            ++result.pages;
            continue;
        }
        if (depth > kMaxPageTreeDepth) return result;
        if (node.isIndirect() && !innerNodes.insert(node.getObjGen()).second) return result;
        // Kids are pushed last to first, so the first kid is popped next and the tree is walked in
        // document order.
        for (int i = kids.getArrayNItems() - 1; i >= 0; --i) {
            QPDFObjectHandle kid = kids.getArrayItem(i);
            if (kid.isDictionary()) pending.emplace_back(kid, depth + 1);
        }
    }
    result.sound = true;
    return result;
}

}  // namespace pdfms
