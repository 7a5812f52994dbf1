#pragma once
#include <functional>
#include <string>
#include <vector>

namespace card {

// The folder of what the client keeps for its user (the local stores, the
// file cache, the web view's data; the key file of the saved logins lies
// beside it), kept apart from the program's installed files: deleting the
// game's data to start afresh must leave the program whole, and removing
// the program must leave the saved logins.
//
// Its default lies in the user's data home under a name that no install
// takes there: an install into ~/.local puts the assets in
// ~/.local/share/card-client, the very folder that earlier versions kept
// their data in. Their data is moved out of it once, entry by entry.
class StorageFolder {
 public:
  // The default folder's name in the data home.
  static constexpr const char* kName = "card-client-data";
  // The name earlier versions used there (the installed assets' name).
  static constexpr const char* kEarlierName = "card-client";

  // What the client writes into its storage folder: the local stores'
  // database (and its journal while a write is under way), the file cache
  // and the web view's cookies and cache.
  static const std::vector<std::string>& entries();

  // $XDG_DATA_HOME/card-client-data, else ~/.local/share/card-client-data,
  // else card-client-data in the current folder.
  static std::string defaultFolder();
  // Where an earlier version kept its data by default; empty without a
  // data home (it then used the current folder's card-client-data too).
  static std::string earlierFolder();

  // Why a storage folder and the assets folder share a folder (the same
  // folder, or one within the other); empty when they are apart.
  static std::string sharedWithAssets(const std::string& storage, const std::string& assets);

  struct Move {
    bool moved = false;
    // Why nothing was moved; everything is then where it was.
    std::string error;
  };
  // Moves an earlier version's data (entries() and the key file beside the
  // folder) from `earlier` to `folder`, when `folder` is not there yet and
  // `earlier` holds any of it. Whatever else `earlier` holds (the assets of
  // an install) stays; `earlier` is removed only when nothing is left in
  // it. The entries are gathered in a folder beside `folder`, renamed into
  // place at the end, so that `folder` appears whole or not at all; a move
  // cut short (the machine stopped) goes on at the next start. Entries are
  // renamed, never copied: a rename that fails (another file system) puts
  // back what was moved and says why.
  //
  // The folder of gathered entries is taken only as the move made it: a
  // plain folder of the user's own holding the move's mark (or nothing at
  // all). Anything else there (a link, a file, another user's folder, a
  // folder the move did not make) could put other data in place of the
  // stores or send the stored data elsewhere: nothing is moved, and why is
  // said.
  //
  // Every step goes through the folders as the move opened them, so that a
  // link or folder swapped in by path while it runs takes nothing: renames
  // never replace what they meet, the folder renamed into place is checked
  // again before it is kept, and a move that finds a folder changed puts
  // everything back and says so.
  //
  // `between` is called at the moments between a check and the renames it
  // allows (the folder of gathered entries checked, before the entries go
  // into it; all of them gathered, before it goes into place): a test
  // changes the folders there as another program could.
  enum class Moment { Gathering, Placing };
  static Move moveEarlier(const std::string& earlier, const std::string& folder,
                          const std::function<void(Moment)>& between = {});

  // The file that marks the folder of gathered entries as the move's own;
  // it holds the earlier folder's path and a line end, and is removed once
  // the folder is in place.
  static constexpr const char* kMovingMark = ".card-client-move";
};

}  // namespace card
