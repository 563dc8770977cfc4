// Two or three copies of the program, each a real SettingsFile with its lists, take random turns with
// something outside that damages and replaces the file, and with a disk that refuses calls or a kill in the
// middle of a write. After every event it checks what the copies were told against what is on the disk.
#pragma once

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ledger.h"
#include "scene.h"
#include "text/text.h"

namespace parlemo::abuse {

class FileMonkey {
public:
  explicit FileMonkey(std::uint64_t seed);

  struct Event {
    std::string what;
    std::vector<std::string> faults;
  };
  // Tells `beginning` what the event is before it begins, so that a crash or a wait can still name it.
  Event act(const std::function<void(const std::string&)>& beginning);

private:
  struct Copy {
    int number = 0;
    std::optional<SettingsFile> file;
    Preferences settings;
    bool startedOnUnreadable = false;  // its settings are the first start's, not the file's, for all its run
  };
  // What a copy asks to be written, as its list pages ask it.
  struct Change {
    std::string what;
    Preferences next;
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

  Change plan(Copy& copy);
  std::optional<Sabotage> anySabotage();
  VerbSet anyVerbs();
  void checkRoom();
  static DiskCalls callsFor(Sabotage& sabotage);

  void perform(Copy& copy, Change& change, const DiskCalls& calls, Sabotage* sabotage);
  void write(Copy& copy, Change& change, const DiskCalls& calls, Sabotage* sabotage);
  void start(Copy& copy, const DiskCalls& calls, Sabotage* sabotage);
  void kill(Copy& copy, Change& change, Sabotage& sabotage);

  void checkWritten(const Standing& before, const Standing& after, const Preferences& written,
                    const Copy& copy, const std::string& told);
  void checkRefused(const WriteFault& refused, const Standing& before, const Standing& after,
                    const Preferences& next, const ListsByName& asked, const Preferences& shown);
  void checkLedger(const Standing& after, const ListsByName& told, bool doubtTold);
  void checkNewEntries(const std::set<fs::path>& before, const Standing& fileBefore, bool killed);
  void learnFrom(const Standing& file);
  void removeLeftovers();
  bool hasWholeCopyOf(const Standing& file) const;
  // Paths are told from the run's folder, so that a seed repeats the words too.
  void fault(const std::string& what) {
    faults_.push_back(text::replaceAll(what, scene_.root().string() + "/", ""));
  }

  Random random_;
  Scene scene_;
  std::vector<Copy> copies_;
  Ledger ledger_;
  std::vector<std::string> told_;    // the copy, of the current event's writes
  std::vector<std::string> faults_;  // of the current event
};

}  // namespace parlemo::abuse
