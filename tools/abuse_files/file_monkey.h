// Two or three copies of the program, each a real SettingsFile with its lists and choices, take random
// turns with something outside that damages and replaces the file, with a disk that refuses calls or a kill
// in the middle of a write, and with two copies in processes of their own that write at once. After every
// event it judges what is on the disk by its own model: what each copy was told and what the monkey did.
#pragma once

#include <cerrno>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ledger.h"
#include "power_cut.h"
#include "scene.h"
#include "text/text.h"

namespace parlemo::abuse {

class FileMonkey {
public:
  // A disk that lies to the program, so that a run shows what the monkey finds of a program that made the
  // same mistake: syncs that sync nothing, a rename that is dropped or always refused, a lock that locks
  // nothing or is let go before the rename, or permissions that are never set.
  enum class Lie { None, NoSync, NoFolderSync, DroppedRename, RefusedRename, NoLock, EarlyUnlock, NoMode };
  explicit FileMonkey(std::uint64_t seed, Lie lie = Lie::None);

  struct Event {
    std::string what;
    std::vector<std::string> faults;
  };
  // Tells `beginning` what the event is before it begins, so that a crash or a wait can still name it.
  Event act(const std::function<void(const std::string&)>& beginning);

  // How far the run reached.
  struct Tally {
    long writes = 0;
    long landed = 0;
    long refusedAsPlanned = 0;
    long refusedOtherwise = 0;
    long planned = 0;  // refusals, kills and holds in the middle of a write
    long fired = 0;
  };
  const Tally& tally() const { return tally_; }

private:
  struct Copy {
    int number = 0;
    std::optional<SettingsFile> file;
    Preferences settings;
    // What its next write must put in the file's choices, where that is known.
    std::optional<std::string> choices;
    bool startedOnUnreadable = false;  // its writes keep the choices of the file, for all its run
    std::string seen;                  // the file's bytes as this copy last read or wrote them
  };
  // What a copy asks to be written, as its pages ask it.
  struct Change {
    std::string what;
    Preferences next;
    std::optional<std::string> choices;
    ListsByName told;       // a list without verbs is told deleted
    std::string savedList;  // the one that the editor saves, written as shown
    bool restarts = false;
    bool refusedByPage = false;  // before anything is written
  };
  // A call that the disk refuses, or the kill of the copy between two calls.
  struct Sabotage {
    enum class Call { Write, SyncFile, Close, Rename, Link, SyncFolder };
    bool kills = false;
    bool afterTheCall = false;  // of a kill
    bool noLinks = false;       // the file system refuses every link, as some do
    Call call = Call::SyncFile;
    int occurrence = 1;  // of this call, or of any for a kill
    int error = 0;
    int seen[6] = {};
    int seenAll = 0;
    bool delivered = false;  // the refusal was made
    std::string told() const;
    // Whether the copy must be told of the refusal: a call that is tried again, or that has another way, need
    // not.
    bool mustBeTold() const { return call != Call::Link && error != EINTR; }
  };
  // A copy that stops at a call in the middle of its write, with the lock held, until it is let go.
  struct Hold {
    Sabotage::Call call = Sabotage::Call::SyncFile;
    int occurrence = 1;  // of the call
    int seen = 0;
    int reached = -1;  // told a byte when it stops
    int go = -1;       // read for a byte before it goes on
    bool done = false;
    bool slowly = false;  // once let go, each sync of a file takes a while
  };
  // What a write was told, in parts, so that a copy in a process of its own can say it too.
  struct Told {
    bool refused = false;
    std::string kind;
    fs::path file;
    int error = 0;
    fs::file_type type = fs::file_type::regular;
    std::string conflict;
    std::string conflictList;  // the other copy's list that stands in the way, if one does
    bool landed() const { return !refused || kind == "not synced"; }
    bool is(std::string_view other) const { return refused && kind == other; }
    std::string words() const;
    std::string line() const;
    static Told parse(const std::string& line);
  };
  static Told toldOf(const std::optional<WriteFault>& fault);
  // What stood in the way of a write when it began.
  struct Hindrances {
    Standing file;
    bool readOnly = false;
    bool full = false;
    bool lockIsALink = false;
    bool lockHeldElsewhere = false;
    bool anotherWrites = false;
  };
  Hindrances hindrances(const Standing& file) const;
  // What a copy in a process of its own told, and whether it was killed or stopped where planned.
  struct Outcome {
    std::optional<Told> told;
    bool killed = false;
    long long renamedAt = 0;
  };

  Change plan(Copy& copy);
  void changeAChoice(Change& change);
  std::optional<Sabotage> anySabotage(const Standing& file);
  VerbSet anyVerbs();
  void checkRoom();
  DiskCalls callsFor(Sabotage& sabotage);
  template <typename Real, typename Record>
  auto hooked(Sabotage& sabotage, Sabotage::Call call, Real real, Record record);
  void beforeCall(Sabotage::Call call);
  bool isLockHeld() const;
  void watch();
  void crashCheck(const std::string& when);
  void die();

  void perform(Copy& copy, Change& change, const DiskCalls& calls, Sabotage* sabotage);
  void write(Copy& copy, Change& change, const DiskCalls& calls, Sabotage* sabotage);
  void judge(Copy& copy, Change& change, const Told& told, const Standing& before, const Standing& after,
             const Hindrances& in, const Sabotage* sabotage);
  void start(Copy& copy, const DiskCalls& calls, Sabotage* sabotage);
  void kill(Copy& copy, Change& change, Sabotage& sabotage);
  Event writeAtOnce(Copy& held, Copy& other, const std::function<void(const std::string&)>& beginning);

  pid_t inChild(const std::function<Told()>& write, int& report);
  Outcome collect(pid_t child, int report, const std::string& whose);

  void checkWritten(const Standing& before, const Standing& after, const Copy& copy, const Change& change,
                    const std::string& told);
  void checkChoices(const Layout& file, const std::optional<std::string>& expected, const std::string& told);
  void checkRefused(const Told& refused, const Standing& before, const Standing& after,
                    const Preferences& next, const ListsByName& asked, const Preferences& shown);
  std::string causeOf(const Told& refused, const Hindrances& in, const Sabotage* sabotage,
                      const Copy& copy) const;
  void checkLedger(const Standing& after, const ListsByName& told, bool doubtTold);
  void checkNewEntries(const std::set<fs::path>& before, const Standing& fileBefore, bool killed);
  void checkKeptAside();
  void learnFrom(const Standing& file);
  void removeLeftovers();
  bool hasWholeCopyOf(const Standing& file) const;
  // Paths are told from the run's folder, so that a seed repeats the words too.
  void fault(const std::string& what) {
    faults_.push_back(text::replaceAll(what, scene_.root().string() + "/", ""));
  }

  Random random_;
  Lie lie_;
  Scene scene_;
  std::vector<Copy> copies_;
  Ledger ledger_;
  Tally tally_;
  PowerCut powerCut_;
  Hold* hold_ = nullptr;
  int reportTo_ = -1;        // in a copy's own process, where its faults go
  long long renamedAt_ = 0;  // of this process's last rename, on the system's clock
  int callsOfAWrite_ = 5;    // as the last write that landed made them
  int calls_ = 0;            // of the current write
  int locked_ = -1;          // the descriptor of the lock taken last
  struct Kept {
    std::string bytes;
    mode_t mode;
    ino_t inode;
  };
  std::map<fs::path, Kept> keptAside_;  // the copies aside that the program made, for as long as they last
  int copiesRemoved_ = 0;
  std::vector<std::string> told_;    // the copy, of the current event's writes
  std::vector<std::string> faults_;  // of the current event
};

}  // namespace parlemo::abuse
