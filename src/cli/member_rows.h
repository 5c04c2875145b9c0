#pragma once
// A batch of members: the rows that share a member mark, one after another, are one
// member; each row is a load combination, or one station of it when several rows name
// the same combination. Each member is designed for all its combinations (member_design.h)
// under its code and written as it is finished (member_output.h).
//
// The member's inputs other than forces (d, L, the materials, the code, a wall to check)
// must agree across its rows: a disagreement refuses the member, naming it and the
// column. The axial force (N, compression positive unless --compression negative) and
// the moments (M, or M2 and M3 about the section's axes) are read per row; the command
// line gives what the table lacks. A member's rows must come together: rows of a member
// that come back after another member's are refused as a member of their own.

#include <memory>

#include "batch_rows.h"
#include "csv_reader.h"

namespace valdrin::cli {

// The form of a member batch. Throws as memberColumnsOf does.
std::unique_ptr<RowForm> memberRows(const CsvRecord& header, BatchShared& shared);

}  // namespace valdrin::cli
