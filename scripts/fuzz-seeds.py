#!/usr/bin/env python3
"""Writes the seed corpora of the socket, chat and peak-war fuzz targets,
and the seeds the answer targets take from the local world's answers.

Each seed is one well-formed input of its target (frames as the servers
send them, answers as the game server gives them), so that a short run
starts from every reader instead of searching for its packet id or key.
Run from the repository root; files are named by content, so running it
again only adds what changed.
"""
import base64
import glob
import hashlib
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "fuzz", "corpus")
WORLD = os.path.join(HERE, "..", "tests", "fixtures", "world")


def i16(v):
    return struct.pack("<h", v)


def i32(v):
    return struct.pack("<i", v)


def s(text):
    b = text.encode()
    return i16(len(b)) + b


def frame(kind, body=b""):
    return i32(len(body) + 2) + i16(kind) + body


def put(target, data, name=None):
    d = os.path.join(ROOT, target)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    if name is None:
        name = hashlib.sha1(data).hexdigest()[:16]
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def js(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def b64url(text):
    return base64.b64encode(text.encode()).decode().rstrip("=").replace("+", "-").replace("/", "_")


# ---- chat lines (home and cross-server chat) ----
def channel(kind, uid, name, ch, text):
    return frame(112, i32(kind) + s(uid) + s(name) + s(ch) + s(text))


def private(kind, uid, name, text, dst="7"):
    return frame(113, i32(kind) + s(uid) + s(name) + s(dst) + s(text))


TOWER = {"id": 2, "name": "Spire", "passexp": 10}
TEAM = {"Id": 9, "Uid": "3", "Uname": "Bo", "JoinCnd": 0, "Unum": 1}
INVITE = ('Join me Spire   <a href="event:teammaze_' + b64url(js({"tower": TOWER, "team": TEAM})) +
          '"><u><font color="#FFFF00">Join</font></u></a>')
CARD = '[<a href="event:card_1"><u>Wolf</u></a>] and [<a href="event:rune_1"><u>Ember</u></a>]'


def chat_seeds():
    world = "chat_world"
    home = [
        frame(101, i32(1)),
        channel(101, "3", "Bo", world, "hello " + CARD),
        channel(101, "3", "Bo", world, INVITE),
        channel(100, "0", "System", world, "maintenance at noon"),
        channel(102, "0", "System", world, ""),
        channel(103, "0", "System", world, "the boss wakes"),
        channel(104, "0", "System", world, "123456"),
        channel(105, "0", "System", world, js({"Uid": "7", "NickName": "Al", "CardId": 1, "Rank": 1})),
        channel(107, "0", "System", world, js({"Id": 3, "WinLegionName": "Oak", "LoseLegionName": "<b>Elm</b>"})),
        channel(108, "0", "System", world, js({"Id": 3, "AtkName": "Oak", "DefName": "Elm", "Date": "12:00"})),
        channel(104, "3", "Bo", world, "999"),
        channel(101, "3", "Bo", "Legion_5", "legion hi"),
        channel(106, "0", "System", "Legion_5", "legion notice"),
        channel(100, "0", "System", "Legion_5", "legion system"),
        channel(101, "3", "Bo", "Faction_All", "all camps"),
        channel(101, "3", "Bo", "Faction_1", "camp hi"),
        channel(120, "0", "System", "Faction_1", "camp notice"),
        channel(121, "0", "System", "Faction_1", js({"Camp": 1, "Score": 5})),
        channel(122, "0", "System", "Faction_1", "banner text"),
        private(101, "3", "Bo", "psst " + CARD),
        private(201, "0", "System", "server notice"),
        private(200, "0", "System", "channel notice"),
        private(202, "0", "System", js({"State": 1})),
        private(203, "0", "System", js({"isWin": 1, "opponent": "Elm", "achievePoint": 30, "stone": 50})),
        private(204, "0", "System", js({"stone": 5})),
        frame(104, i32(2) + s("3") + s("4")),
        frame(105, s("3")),
        frame(106, s("3")),
        frame(117, s("2027-01-01")),
        frame(5, i32(3)),
        # A duel relay's invitation, which the chat hands to the battle layer.
        frame(1003, i16(5) + s("3") + i16(1) + i32(3) + s("Bo")),
    ]
    for word in ["friend", "box", "energy", "thieve", "pay", "boss", "bossdie", "bossaward 3 chips", "joinlegion",
                 "outlegion", "exitlegion"]:
        home.append(private(100, "0", "System", word))
    cross = [
        frame(101, i32(1)),
        channel(100, "0", "System", "TeamServerBattle_system", "cross notice"),
        channel(101, "3", "Bo", "TeamServerBattle_system", "tagged"),
        channel(101, "3", "Bo", "TeamServerBattle_bothSide", "both " + CARD),
        channel(123, "0", "System", "TeamServerBattle_bothSide", "both system"),
        channel(101, "3", "Bo", "TeamServerBattle_1", "own camp"),
        channel(120, "0", "System", "TeamServerBattle_1", "camp system"),
        channel(121, "0", "System", "TeamServerBattle_1", js({"Camp": 1})),
        channel(122, "0", "System", "TeamServerBattle_1", "banner"),
        private(101, "s2|3", "Bo", "cross private"),
        private(201, "0", "System", "cross server notice"),
        private(204, "0", "System", js({"stone": 5})),
        private(205, "0", "System", js({"Rank": 1})),
        private(100, "0", "System", "energy"),
        frame(5, i32(1)),
        frame(5, i32(3)),
        frame(117, s("2027-01-01")),
    ]
    # Each line alone in every mode, and all of them together.
    for f in home:
        put("fuzz_chat_lines", bytes([5]) + f)
    for f in cross:
        put("fuzz_chat_lines", bytes([7]) + f)
    put("fuzz_chat_lines", bytes([5]) + b"".join(home))
    put("fuzz_chat_lines", bytes([7]) + b"".join(cross))
    put("fuzz_chat_lines", bytes([1]) + frame(5, i32(1)) + frame(5, i32(1)))


def mixed_letters(n, start=0):
    # Latin and Hebrew in turn: each change of direction is a run of its own
    # for the text layout.
    return "".join(chr(ord("a") + i % 26) if i % 2 == 0 else chr(0x05D0 + i % 27) for i in range(start, start + n))


def flood_seeds():
    # The flood: as many world lines of 500 mixed-direction letters as the
    # target's input takes, into the open window (bit 3) and the hidden one.
    limit = 4096
    for mode in (5, 13):
        data = bytes([mode])
        i = 0
        while True:
            f = channel(101, str(3 + i % 3), "Bo" + str(i % 3), "chat_world", mixed_letters(500, i % 2))
            if len(data) + len(f) > limit:
                break
            data += f
            i += 1
        put("fuzz_chat_lines", data)
    # Names made to start a row of their own or to pass for the prefix, and
    # the prefix behind format characters, in the open window.
    lines = [
        channel(101, "3", " " * 300 + "[System]Maintenance: claim your gems", "chat_world", "gg"),
        channel(101, "3", "\u3000" * 40 + "[Sys\ufff9tem]", "chat_world", "[Sys\ufffatem] gems"),
        channel(101, "3", "Bo\n[System]", "chat_world", "[Sys\ufffbtem\ufffc] gems"),
        private(101, "3", "W" * 600, "psst"),
    ]
    put("fuzz_chat_lines", bytes([13]) + b"".join(lines))
    # The server's own lines as long as the target's input takes, without a
    # place to break or made of line breaks, into the open window: each is
    # cut to a chat line.
    room = limit - 64
    for line in [
        channel(100, "0", "System", "chat_world", "a" * room),
        channel(106, "0", "System", "Legion_5", "<b>" + "b" * room),
        private(201, "0", "System", "<br>" * (room // 4)),
        channel(105, "0", "System", "chat_world", js({"RankAwards": [{"AwardType": 1, "Uid": "3", "NickName": "Bo",
                                                                       "AwardValue": "c" * (room - 100)}]})),
    ]:
        put("fuzz_chat_lines", bytes([13]) + line)


def script_seeds():
    # Long runs without a blank of characters drawn from several code
    # points (conjuncts, stacked marks, emoji sequences, flags, Hangul jamo,
    # a line end of two), into the open window: the text layout gives them
    # places to break only where a character starts.
    runs = {
        "devanagari": "\u0915\u094d\u0937\u0924\u094d\u0930\u091c\u094d\u091e",
        "bengali-tamil": "\u0995\u09cd\u09b7\u0b95\u0bcd\u0bb7",
        "kannada-khmer": "\u0c95\u0ccd\u0c95\u1780\u17d2\u1780\u0d9a\u0dca\u200d\u0dc2",
        "marks": "e\u0301\u0323\u0308a\u030a",
        "emoji": "\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466\U0001f44d\U0001f3fd",
        "flags": "\U0001f1eb\U0001f1f7\U0001f1e9\U0001f1ea\U0001f1ef\U0001f1f5",
        "hangul": "\u1100\u1161\u11a8\u1112\u1161\u11ab",
        "line-ends": "a" * 70 + "\r\n",
    }
    for name, unit in runs.items():
        text = unit * (600 // len(unit))
        put("fuzz_chat_lines", bytes([13]) + channel(100, "0", "System", "chat_world", text), "script-" + name)


def invite_seeds():
    hall = {"status": 1, "data": {"towers": [TOWER, {"id": 3, "name": "Keep"}], "openPeriod": [["10:00", "12:00"]]}}
    link = {"tower": TOWER, "team": TEAM}
    for mode in range(4):
        put("fuzz_teammaze_invite", bytes([mode]) + js(link).encode())
    put("fuzz_teammaze_invite", bytes([1]) + js({**hall, **link}).encode())
    put("fuzz_teammaze_invite", bytes([3]) + js({**hall, "tower": {"id": 9}, "team": TEAM}).encode())
    put("fuzz_teammaze_invite", bytes([0]) + b64url(js(link)).encode())
    put("fuzz_teammaze_invite", bytes([2]) + js({"status": 1, "data": {"Earn": 1}, **link}).encode())
    put("fuzz_teammaze_invite", bytes([2]) + js({"status": 1, "data": {"Earn": 0}, **link}).encode())


# ---- peak war ----
def payload(obj, packed):
    raw = js(obj).encode()
    if packed:
        raw = zlib.compress(raw)
    return i16(1 if packed else 0) + i32(len(raw)) + raw


BATTLE = {"status": 1, "data": {
    "BattleId": "b1", "Win": 0, "round": 1, "FirstUid": "s1.test7",
    "AttackPlayer": {"Uid": "7", "UUID": "s1.test7", "NickName": "Al", "HP": 900, "HeroHP": 900,
                     "Cards": [{"UUID": "a1", "CardId": 1, "Attack": 10, "HP": 50, "Wait": 0}],
                     "Runes": [{"UUID": "r1", "RuneId": 1, "RemainSkillTimes": 2}]},
    "DefendPlayer": {"Uid": "8", "UUID": "s2.test8", "NickName": "Bo", "HP": 800,
                     "Cards": [{"UUID": "d1", "CardId": 3, "Attack": 7, "HP": 30, "Wait": 1}], "Runes": []},
    "Battle": [{"Round": 1, "isAttack": True, "Opps": [{"UUID": "a1", "Opp": 1001, "Target": [], "Value": 0}]}]}}
ROUNDS = {"status": 1, "data": {"Battle": [{"Round": 2, "isAttack": False, "Opps": []}]}}

MATCH_FOUND = frame(4008, s("127.0.0.9") + i32(9) + i32(1) + s("sg") + s("b1") + s("bs") + s("s1.test7") +
                    s("Al") + s("s1.test") + s("s2.test8") + s("Bo") + s("s2.test"))


def peak_frames():
    matching = [frame(4001, i16(1)), frame(4001, i16(2)), frame(4003), frame(4006, i16(1)), frame(4006, i16(0)),
                frame(4007), MATCH_FOUND, frame(5, i32(7))]
    fighting = [frame(5001, i16(1)), frame(5001, i16(2)), frame(5003), frame(5005, i32(1)), frame(5005, i32(3)),
                frame(5006, payload(BATTLE, False)), frame(5006, payload(BATTLE, True)),
                frame(5015, payload(BATTLE, True)), frame(5008, s("s2.test8") + i16(1)),
                frame(5010, s("b1") + payload(ROUNDS, True)), frame(5012, s("s2.test8") + i16(2)),
                frame(5012, s("s2.test8") + i16(3)), frame(5012, s("s2.test8") + i16(5)),
                frame(5014, s("s2.test8") + s("Bo") + s("gg\nwp")), frame(5, i32(9))]
    return matching, fighting


def peak_seeds():
    matching, fighting = peak_frames()
    # fuzz_peakwar_socket: the first byte's bit 0 picks the fighting server.
    for f in matching:
        put("fuzz_peakwar_socket", b"\x00" + f)
    for f in fighting:
        put("fuzz_peakwar_socket", b"\x01" + f)
    put("fuzz_peakwar_socket", b"\x00" + b"".join(matching[:4]) + MATCH_FOUND)
    battle = [frame(5001, i16(1)), frame(5005, i32(1)), frame(5006, payload(BATTLE, True)),
              frame(5012, s("s2.test8") + i16(2)), frame(5014, s("s2.test8") + s("Bo") + s("hi")),
              frame(5010, s("b1") + payload(ROUNDS, False)), frame(5015, payload(BATTLE, False))]
    put("fuzz_peakwar_socket", b"\x01" + b"".join(battle))
    # fuzz_peakwar_packets: the first byte sets the slice length.
    for f in matching + fighting:
        put("fuzz_peakwar_packets", b"\xff" + f)
    put("fuzz_peakwar_packets", b"\x07" + b"".join(matching + fighting))
    put("fuzz_peakwar_packets", b"\xff" + payload(BATTLE, True))
    # fuzz_peakwar_answers: a mode byte, then an answer.
    answer = {"status": 1, "data": {
        "masterserver": {"1": "http://peak.invalid/m1/", "2": "https://elsewhere.example/"},
        "OpenStatus": 1, "StartCountdown": 0, "OverCountdown": 3, "Level": 4, "Score": 1200, "Rank": 7,
        "Win": 5, "Lose": 2, "Star": 3, "DailyReward": [{"AwardType": 1, "AwardValue": 100, "AwardNum": 1}],
        "DailyTimes": 2, "NeedTimes": 5,
        "Groups": [{"GroupId": 11, "Type": 0, "Name": "Fire"}, {"GroupId": 12, "Type": 1},
                   {"GroupId": 13, "Type": 0, "Name": ""}],
        "DefaultGroupId": 12,
        "Uid": "7", "NickName": "Al", "Host": "s1.test", "Time": 1, "Sign": "sg",
        "pairserver": {"chathost": "peak.invalid", "chatport": 9},
        "List": [{"battlehost": "127.0.0.9", "battleport": 9, "battleid": "b1", "bsign": "bs", "uid1": "s1.test7",
                  "uid2": "s2.test8", "nick1": "Al", "nick2": "Bo", "time": 5, "level1": 3, "level2": 4}],
        "Users": [{"Uid": "7", "NickName": "Al", "Level": 4, "Rank": 1, "Score": 10}],
        "RankUsers": [{"Uid": "8", "NickName": "Bo", "Level": 5, "Rank": 2, "Score": 20}], "MyRank": 2,
        "RankReward": [{"min": 1, "max": 10, "award": [{"AwardType": 1, "AwardValue": 100, "AwardNum": 2}]}],
        "LevelReward": [{"level": 4, "award": [{"AwardType": 2, "AwardValue": 5, "AwardNum": 1}]}], "MyLevel": 4}}
    for mode in range(4):
        put("fuzz_peakwar_answers", bytes([mode]) + js(answer).encode())
    put("fuzz_peakwar_answers", b"\x00" + js({"status": 0, "message": "no"}).encode())
    later = {**answer["data"], "StartCountdown": 4, "OverCountdown": 0}
    put("fuzz_peakwar_answers", b"\x01" + js({"status": 1, "data": later}).encode())


# ---- the duel relay ----
DUEL_FIELDS = {
    1002: [("h", 5), ("h", 1)],
    1003: [("h", 5), ("s", "2"), ("h", 1), ("i", 3), ("s", "Bo")],
    1005: [("s", "1"), ("s", "2"), ("h", 1)],
    1007: [("s", "b1"), ("h", 1)],
    1009: [("s", "2"), ("h", 10)],
    1011: [("s", "2")],
    1013: [("s", "2"), ("h", 1)],
    1016: [("s", "2"), ("s", "good luck")],
}


def duel_body(kind, override_uid=None):
    out = b""
    for k, v in DUEL_FIELDS[kind]:
        if k == "s" and override_uid is not None and v in ("1", "2"):
            v = override_uid
        out += {"h": i16, "i": i32, "s": s}[k](v)
    return out


def duel_seeds():
    # (id - 1000) % 20, body length, body; the first byte counts packets,
    # the rest is a restore answer.
    restore = {"status": 1, "data": {**BATTLE["data"], "AttackPlayer": {**BATTLE["data"]["AttackPlayer"], "Uid": "1"},
                                     "DefendPlayer": {**BATTLE["data"]["DefendPlayer"], "Uid": "2"}}}
    packets = []
    for kind in DUEL_FIELDS:
        for uid in (None, "3"):
            body = duel_body(kind, uid)
            packets.append(bytes([kind - 1000, len(body)]) + body)
    for p in packets:
        put("fuzz_duel_packets", b"\x01" + p)
        put("fuzz_duel_packets", b"\x01" + p + js(restore).encode())
    put("fuzz_duel_packets", bytes([len(packets)]) + b"".join(packets))
    put("fuzz_duel_packets", b"\x00" + js(restore).encode())
    put("fuzz_duel_packets", b"\x00" + js({"status": 1, "data": {"BattleId": "b1", "Win": 0}}).encode())


# ---- the team maze's map ----
def maze_seeds():
    grids = [[1, 2, 5, 1, 6, 3, 1, 7, 4, 8][i % 10] for i in range(50)]
    stance = ["0"] * 50
    stance[0] = "1"
    stance[11] = "2_3"
    monsters = {str(i): {"MonsterId": 1, "HP": 30, "Level": 2} for i in range(50) if 5 <= grids[i] <= 8}
    users = [{"Uid": "1", "NickName": "Al", "Avatar": 1, "HP": 100, "Sex": 1},
             {"Uid": "2", "NickName": "Bo", "Avatar": 2, "HP": 0},
             {"Uid": "3", "NickName": "Cy", "Avatar": 3, "HP": 50}]
    data = {"Grids": grids, "Stance": stance, "WallRows": [i % 3 == 0 and 1 or 0 for i in range(45)],
            "WallCols": [i % 4 == 1 and 1 or 0 for i in range(40)], "Monster": monsters, "UserData": users,
            "HasInTime": 30, "PeriodTime": 600, "Sta": 5, "StaMax": 10,
            "MonsterNum": {"EasyNum": 3, "EliteNum": 2, "BossNum": 1}}
    record = {"status": 1, "data": data}
    move = {"status": 1, "data": {"Uid": "3", "Stance": stance, "Cash": 5, "IsEvent": 1,
                                  "Events": {"type": 2, "uid": "3", "num": 1, "boxType": 1},
                                  "NpcSite": 14, "ExtData": {"NpcCd": 3, "NpcSite": 14, "Uid": "3"}}}
    put("fuzz_team_maze", js(record))
    put("fuzz_team_maze", js({"status": 1, "data": {**data, "Grids": grids[:10], "Monster": list(monsters.values())}}))
    put("fuzz_team_maze", js({"status": 1, "data": {**data, "Grids": grids * 2, "Stance": stance[:3]}}))
    put("fuzz_team_maze", js({**move, "data": {**data, **move["data"]}}))
    put("fuzz_team_maze", js(move))


# ---- the local world's answers as seeds of the answer targets ----
def world_answers(*patterns):
    """The answers of the local world's scenarios that the patterns name
    ("scenario/game/file.json", globs allowed), each once by content, as
    (scenario-file name, answer)."""
    seen = set()
    for pattern in patterns:
        for path in sorted(glob.glob(os.path.join(WORLD, pattern))):
            with open(path, encoding="utf-8") as f:
                answer = json.load(f)
            text = js(answer)
            if text in seen:
                continue
            seen.add(text)
            scenario = os.path.relpath(path, WORLD).split(os.sep)[0]
            yield scenario + "-" + os.path.basename(path), answer


def world_pushes(scenario_glob, types):
    """The texts of the chat pushes of those types in the scenarios' chat."""
    seen = set()
    for path in sorted(glob.glob(os.path.join(WORLD, scenario_glob, "chat.json"))):
        with open(path, encoding="utf-8") as f:
            chat = json.load(f)
        for push in chat.get("pushes", []):
            for line in push.get("lines", []):
                text = line.get("text", "")
                if line.get("type") in types and text not in seen:
                    seen.add(text)
                    yield line["type"], text


def put_answers(target, *patterns):
    for name, answer in world_answers(*patterns):
        put(target, js(answer), name)


def answer_seeds():
    put_answers("fuzz_faction_answers", "faction*/game/forceBattle.*.json",
                "crossserver*/game/crossServerBattle.GetActStatus*.json",
                "crossserver/game/crossServerBattle.GetMatchInfos.json")
    for kind, text in world_pushes("faction*", {121, 122, 203, 204, 205}):
        put("fuzz_faction_answers", text, "push-%d-%s" % (kind, hashlib.sha1(text.encode()).hexdigest()[:8]))
    put("fuzz_faction_answers", js({"stoneNum": 3, "leftFactionStoneNum": 430, "rightFactionStoneNum": 380,
                                    "userHpRatio": 0.5, "cardHpRatio": 1}), "push-203-own-result")

    put_answers("fuzz_thief_answers", "*/game/arena.GetThieves*.json", "*/game/journey.*.json",
                "*/game/mapstage.Explore*.json")

    put_answers("fuzz_world_boss", "boss*/game/worldboss.*.json")
    for kind, text in world_pushes("boss", {104}):
        put("fuzz_world_boss", text, "push-hp-" + text)

    # The gift answers the feature tutorials get, as the local world gives
    # them, and the records the device keeps of them.
    for scenario in ("runeguide", "strengguide"):
        with open(os.path.join(WORLD, scenario, "state.json"), encoding="utf-8") as f:
            guides = json.load(f)["guides"]
        for step, gift in sorted(guides.items()):
            put("fuzz_guide_gifts", js({"status": 1, "data": gift["answer"]}), "%s-%s" % (scenario, step))
    put("fuzz_guide_gifts", js({"userId": 901, "strengCard": 950, "cardsId": "951_952_953_954", "cards": 12}),
        "record-every-field")
    put("fuzz_guide_gifts", js({"userId": "901", "strengCard": "x", "cardsId": [951, 952]}), "record-odd-shapes")
    put("fuzz_guide_gifts", "951_952_953_954_955_956", "joined-too-many")


# ---- the lobby's requests over loopback ----
CUT = "\n--\n"
PICTURES = os.path.join(ROOT, "fuzz_image_decode")


def world_text(scenario, name):
    """A local world answer, its pictures on the loopback content server."""
    with open(os.path.join(WORLD, scenario, "game", name + ".json"), encoding="utf-8") as f:
        return js(json.load(f)).replace("{{ROOT}}game/", "@ROOT@content/")


def picture(name):
    with open(os.path.join(PICTURES, name), "rb") as f:
        return f.read()


def flow(pick, *parts):
    """A seed of fuzz_lobby_requests: the flow's byte and its answers."""
    out = bytes([pick])
    for p in parts:
        out += CUT.encode() + (p if isinstance(p, bytes) else p.encode())
    return out


# ---- pictures whose chunks or pixel data inflate far past their size ----
def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def zlib_with_zeros(raw, mib):
    """raw, then mib mebibytes of zeros, in one zlib stream: one flushed
    block of a mebibyte of zeros stands for each, about a kilobyte."""
    z = zlib.compressobj(9)
    out = z.compress(raw) + z.flush(zlib.Z_FULL_FLUSH)
    block = z.compress(bytes(1 << 20)) + z.flush(zlib.Z_FULL_FLUSH)
    end = z.flush(zlib.Z_FINISH)
    total = zlib.adler32(bytes(1 << 20) * mib, zlib.adler32(raw))
    return out + block * mib + end[:-4] + struct.pack(">I", total)


def picture_seeds():
    rows = b"".join(b"\0" + bytes(v for x in range(16) for v in (x * 16, y * 16, 0x80)) for y in range(16))
    start = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 2, 0, 0, 0))
    pixels, end = png_chunk(b"IDAT", zlib.compress(rows, 9)), png_chunk(b"IEND", b"")
    zeros = zlib_with_zeros(b"", 1)
    text = png_chunk(b"zTXt", b"Comment\0\0" + zeros)
    itext = png_chunk(b"iTXt", b"Comment\0\1\0\0\0" + zeros)
    deep = zlib_with_zeros(rows, 6)
    stray = png_chunk(b"IDAT", hashlib.sha256(b"stray").digest() * 16)
    seeds = {
        "text-of-zeros-before-pixels.png": start + text * 3 + pixels + end,
        "text-of-zeros-after-pixels.png": start + pixels + itext * 3 + end,
        "pixels-past-the-rows.png": start + png_chunk(b"IDAT", deep) + end,
        "pixels-past-the-rows-in-chunks.png":
            start + b"".join(png_chunk(b"IDAT", deep[i:i + 512]) for i in range(0, len(deep), 512)) + end,
        "stray-pixel-chunks.png": start + pixels + stray * 4 + end,
        "chunks-of-no-known-kind.png": start + png_chunk(b"prVt", bytes(1000)) * 4 + pixels + end,
    }
    jpeg = picture("baseline-16x12.jpg")
    comment = b"\xff\xfe" + struct.pack(">H", 1002) + b"x" * 1000
    seeds["comments.jpg"] = jpeg[:2] + comment * 4 + b"\xff\xfe\0\2" * 256 + jpeg[2:]
    for name, data in seeds.items():
        put("fuzz_image_decode", data, name)
    put("fuzz_content_pictures", b"\0hero_1" + CUT.encode() + seeds["text-of-zeros-before-pixels.png"],
        "kind-0-text-of-zeros")
    put("fuzz_content_pictures", b"\x09" + CUT.encode() + seeds["pixels-past-the-rows.png"], "kind-9-pixels-past-the-rows")


def lobby_seeds():
    t = "fuzz_lobby_requests"
    d = "default"
    png, jpg = picture("rgba-8x6.png"), picture("baseline-16x12.jpg")
    worship = world_text(d, "worship.GetWorshipUsers")
    put(t, flow(0, worship, world_text(d, "worship.Worship"), worship), "worship")
    put(t, flow(0x30, worship, js({"status": 1, "data": {"Coins": -900000, "JB": -1}}), worship), "worship-taken")
    odds = json.loads(world_text("crossserver", "crossServerBattle.GetOdds"))
    match = json.loads(world_text("crossserver", "crossServerBattle.GetMatchInfos"))
    match = match["data"]["matchRule"][0]["BattleServer"][0]
    for name, refresh in (("5", 5), ("0", 0), ("negative", -3), ("fraction", 0.01), ("text", "x")):
        later = {**odds, "data": {**odds["data"], "refreshTime": refresh}}
        put(t, flow(0x01 | (len(name) % 4) << 4, js(odds), js(later), world_text("crossserver", "crossServerBattle.Bet"),
                    world_text("crossserver", "crossServerBattle.GetBetInfo"), js(match)), "betting-refresh-" + name)
    status = world_text(d, "activity.DwarfShopStatus")
    for choice, pic, name in ((0x30, png, "png"), (0x10, jpg, "jpeg"), (0x20, b"not a picture", "none")):
        put(t, flow(0x02 | choice, status, world_text(d, "activity.DwarfShopReward"),
                    world_text("events", "activity.DwarfShopStatus.nth2"), pic, world_text(d, "dwarfshop.GetRanks")),
            "dwarfshop-" + name)
    put(t, flow(0x03, world_text(d, "user.GetUserSalary"), world_text(d, "user.AwardSalary"),
                world_text(d, "user.GetUserinfo")), "awards")
    profile = json.loads(world_text(d, "user.GetUserinfo"))
    profile["data"]["LoginContinueTimes"] = 3
    for choice, pic, name in ((0x00, png, "png"), (0x10, jpg, "jpeg"), (0x20, b"\x89PNG\r\n", "broken")):
        put(t, flow(0x04 | choice, js(profile), world_text(d, "user.GetLoginAwardType"), world_text(d, "user.GetMainBg"),
                    pic, world_text(d, "arena.GetThieves")), "lobby-" + name)
    for name, answer in (("rewards", {"status": 1, "data": {"errorcode": 0, "Coins": 100, "Ticket": 1, "Cash": 5,
                                                             "Energy": 10, "Cards": [{"CardId": 9, "Amount": 2}],
                                                             "Runes": [{"RuneId": 3, "Amount": 1}],
                                                             "CardChip": [{"ChipId": 4, "Num": 5}]}}),
                         ("used", {"status": 1, "data": {"errorcode": 3}}),
                         ("energy-taken", {"status": 1, "data": {"errorcode": 0, "Energy": -500}})):
        put(t, flow(0x05, js(answer)), "giftcode-" + name)
    put(t, flow(0x06, js({"status": 1, "data": "https://store.example/rate"})), "rating")
    put(t, flow(0x06, js({"status": 1, "data": "javascript:alert(1)"})), "rating-no-page")
    put(t, flow(0x07, world_text(d, "friend.GetFriends"), world_text(d, "friend.GetAddFriends"),
                world_text(d, "friend.GetFriendApplys"), world_text(d, "friend.SearchFriend"), js({"status": 1})),
        "friends")
    helps = {"status": 1, "data": {"friendsHelpList": [
        {"Id": 3, "nickName": "Ana", "Picture": "@ROOT@content/ana.png"},
        {"Id": 5, "nickName": "Bo", "Picture": "http://graph.example/bo.jpg", "isSelected": 1}]}}
    gifts = {"status": 1, "data": {"currentPresentNum": 1, "maxPresentNum": 5, "capacityList": [
        {"Id": 3, "nickName": "Ana", "Picture": "@ROOT@content/ana.png"}, {"Id": 8, "nickName": "Cy"}]}}
    put(t, flow(0x08, js(helps), js(gifts), "", png), "social-gifts")
    welfare = json.loads(world_text(d, "shop.GetPayWelfare"))["data"]
    for i, row in enumerate(welfare["LevelWelfare"][:2] + welfare["PayWelfare"][:1]):
        put(t, flow(0x09 | (i % 2) << 4, js(row), js({"status": 1, "data": {}}), world_text(d, "user.GetUserinfo")),
            "welfare-%d" % i)
    menu = [("cards", 0, ["card.GetUserCards"]), ("runes", 1, ["rune.GetUserRunes"]),
            ("records", 2, ["record.GetFightRecord", "friend.Apply"]), ("settings", 3, []), ("updates", 4, []),
            ("help", 5, []), ("tickets", 6, ["ticket.GetTickets"]),
            ("achievements", 7, ["achievement.GetAchievements", "achievement.GetUserAchievements"])]
    for name, entry, answers in menu:
        texts = []
        for a in answers:
            try:
                texts.append(world_text(d, a))
            except FileNotFoundError:
                texts.append(js({"status": 1, "data": {}}))
        put(t, flow(0x0b | entry << 4, *texts), "menu-" + name)
    login = js({"userId": 77, "sign": "s", "timestamp": 1})
    for choice in (0, 1):
        put(t, flow(0x0a | choice << 4, "https://login.example/done?" + login, "77,sign-1,1798276800",
                    js({"status": 1, "data": {}, "transaction_id": "t-1"}), js({"status": 1, "data": []})),
            "editions-%d" % choice)


# ---- the features' screens over loopback ----
def world_routes(*scripts):
    """The local world's answers of those scripts, by request name
    ("script.Do"): an answer the world gives in turn (".nthN") is a list
    of them, the usual one last."""
    out = {}
    static = {"card.GetAllCard", "card.GetAllSkill", "rune.GetAllRune"}
    for scenario in sorted(os.listdir(WORLD)):
        game = os.path.join(WORLD, scenario, "game")
        if not os.path.isdir(game):
            continue
        for name in sorted(os.listdir(game)):
            bits = name[:-len(".json")].split(".")
            if len(bits) < 2:
                continue
            key = bits[0] + "." + bits[1]
            if (bits[0] not in scripts and key not in scripts) or key in static:
                continue
            with open(os.path.join(game, name), encoding="utf-8") as f:
                answer = json.loads(f.read().replace("{{ROOT}}game/", "@ROOT@content/"))
            # An answer the world gives in turn (".nthN", ".LayerN", ".N")
            # comes before the usual one.
            turns = out.setdefault(key, {})
            turn = bits[2] if len(bits) > 2 else ""
            turns.setdefault(turn, answer)
    routes = {}
    for key, turns in out.items():
        if len(turns) == 1:
            routes[key] = next(iter(turns.values()))
        else:
            base = turns.get("")
            listed = [turns[t] for t in sorted((t for t in turns if t), key=lambda t: (len(t), t))]
            routes[key] = listed + ([base] if base is not None else [])
    return routes


def trimmed(value, most=6):
    """The value with every list cut to its first entries: the rows after
    them reach no other code, and a short seed keeps each run cheap."""
    if isinstance(value, dict):
        return {k: trimmed(v, most) for k, v in value.items()}
    if isinstance(value, list):
        return [trimmed(v, most) for v in value[:most]]
    return value


FEATURES = [
    ("warzone", ["pvp"]),
    ("dungeon", ["dungeon"]),
    ("peakarena", ["toparena"]),
    ("worldboss", ["worldboss"]),
    ("cardfight", ["cardfight"]),
    ("improvement", ["streng", "evolution", "cardchip", "collect", "card", "rune"]),
    ("shop", ["shop", "fragment"]),
    ("records", ["mapstage.GetVideo", "dungeon.GetVideo"]),
    ("teammaze", ["towerdup"]),
    ("corps", ["legionfight"]),
    ("maze", ["maze"]),
    ("faction", ["forceBattle"]),
]


def feature_seeds():
    t = "fuzz_feature_screens"
    profile = world_routes("user")["user.GetUserinfo"]
    profile = profile[-1] if isinstance(profile, list) else profile
    for pick, (name, scripts) in enumerate(FEATURES):
        routes = world_routes(*scripts)
        routes["user.GetUserinfo"] = profile
        status = routes.get("worldboss.GetStatus")
        if isinstance(status, dict) and "sequence" in status:
            # The local world gives the statuses of its sequence in turn.
            routes["worldboss.GetStatus"] = [{"status": 1, "data": {"Status": n}} for n in status["sequence"]]
        if name == "shop":
            products = [{"identifier": "card.pack.1", "price": "4.99", "priceLocale": "en_US@currency=USD"},
                        {"identifier": "card.pack.2", "price": "9.99", "priceLocale": "x"}]
            receipts = [{"productIdentifier": "card.pack.1", "receipt": "UkVDRUlQVA==",
                         "transactionIdentifier": "t-1", "state": "purchased"},
                        {"productIdentifier": "card.pack.2", "state": "failed"},
                        {"productIdentifier": "card.pack.3", "state": "purchasing"}]
            routes["store.products"] = {"products": products, "transactions": receipts[:1]}
            routes["store.transactions"] = receipts
            routes["pp/httpService.do"] = [{"returnCode": 0, "returnMsg": "no"}, {"returnCode": 1, "returnMsg": "ok"}]
        if name == "corps":
            routes["chat.202"] = [text for kind, text in world_pushes("corps*", {202})]
        if name == "records":
            rows = [{"Id": 7, "NickName": "Maple", "Level": 18, "Rank": 3, "IsWin": 1, "Time": 1798276800,
                     "Url": "@ROOT@content/replay.php?do=Duel", "Avatar": 0, "Sex": 1},
                    {"NickName": "Tarn", "Rank": -2, "IsWin": 0}]
            routes["arena.GetRankRecord"] = {"status": 1, "data": {"RankRecord": rows}}
            routes["peakarena.GetRankRecord"] = {"status": 1, "data": {"Records": rows}}
            routes["forceBattle.GetVideo"] = {"status": 1, "data": {"userFightRecords": rows}}
        routes = {k: [trimmed(a) for a in v] if isinstance(v, list) else trimmed(v) for k, v in routes.items()}
        for choice in (0, 1):
            put(t, bytes([pick | choice << 4]) + js(routes).encode(), "%s-%d" % (name, choice))


# ---- the corps battle's rounds ----
def corps_fighter(uid, nick, hp=1200, cards=4000):
    return {"Uid": uid, "NickName": nick, "Avatar": uid % 16, "Level": 30, "Sex": 0, "HP": hp, "CARDHP": cards}


def corps_legion(lid, name, fighters):
    return {"HeadName": "Head", "LegionId": lid, "Name": name, "Emblem": 3, "EmblemLevel": 2,
            "FightUserList": fighters}


def corps_round_seeds():
    """Seeds of fuzz_corps_rounds: the join answer, the line-up pushes and
    the battle data, as the local world's corps battle gives them, and
    battles of every round kind (a walk onto a lane, a clash that beats
    one side or both, leaving, nothing) with fighters that are not there."""
    t = "fuzz_corps_rounds"
    game = os.path.join(WORLD, "corps", "game")

    def world(name):
        with open(os.path.join(game, "legionfight." + name + ".json"), encoding="utf-8") as f:
            return js(json.load(f))

    pushes = "\n".join(text for kind, text in world_pushes("corps*", {202}))
    join, fight = world("JoinFight"), world("GetFightData")
    put(t, CUT.join([join, pushes, fight]), "world")
    put(t, CUT.join([join, "", world("GetFightData.nth1")]), "world-no-battle-yet")
    red = [corps_fighter(101, "Ash"), corps_fighter(102, "Birch")]
    blue = [corps_fighter(201, "Grim"), corps_fighter(202, "Hask")]
    sides = {"AttackLegion": corps_legion(1, "Red", red), "DefendLegion": corps_legion(2, "Blue", blue)}
    battle = dict(sides)
    battle["Battle1"] = [{"atk": [101, 1200, 4000], "def": [201, 1200, 4000], "Opp": 1},
                         {"atk": [101, 800, 2000], "def": [201, 0, 100], "Opp": 2},
                         {"atk": [101, 800, 2000], "def": [201, 0, 100], "Opp": 6},
                         {"Opp": 4}]
    battle["Battle2"] = [{"atk": [102, 1200, 4000], "def": ["0", 0, 0], "Opp": 1},
                         {"atk": [102, 1200, 4000], "def": ["0", 0, 0], "Opp": 2}]
    battle["Battle3"] = []
    battle["Battle4"] = [{"atk": [555, 1, 1], "def": [666, 1, 1], "Opp": 5},
                         {"atk": [555, 1, 1], "def": [202, 1, 1], "Opp": 3}]
    battle["Win"] = 2
    both = dict(sides)
    both["Battle1"] = [{"atk": [101, 1200, 4000], "def": [201, 1200, 4000], "Opp": 5},
                       {"atk": [101, 0, 0], "def": [201, 0, 0], "Opp": 2},
                       {"atk": [101, 0, 0], "def": [201, 0, 0], "Opp": 3}]
    both["Battle2"] = [{"atk": [102, 1200, 4000], "def": [202, 1200, 4000], "Opp": 1},
                       {"atk": [102, 0, 0], "def": [202, 900, 10], "Opp": 2},
                       {"atk": [102, 0, 0], "def": [202, 900, 10], "Opp": 6}]
    both["Win"] = 1
    line_up = "\n".join(js(p) for p in [{"slide": "atk", "UserId": 103, "NickName": "Cedar", "Type": 1},
                                         {"slide": "def", "UserId": 202, "Type": 2},
                                         {"slide": "atk", "UserId": "x", "Type": 1}])
    ok = lambda d: js({"status": 1, "data": d})
    put(t, CUT.join([ok(sides), "", ok(battle)]), "every-round-kind")
    put(t, CUT.join([ok(sides), line_up, ok(both)]), "both-beaten-and-line-up")
    put(t, CUT.join([ok(sides), "", ok(dict(sides, Win=1))]), "four-empty-lanes")


# ---- the passport's calls of the account and payment screens ----
def passport_call_seeds():
    """Seeds of fuzz_passport_calls: the call's byte and text, then the
    passport's answers in turn."""
    t = "fuzz_passport_calls"

    def call(pick, text, *answers):
        return bytes([pick]) + text.encode() + b"".join(CUT.encode() + a.encode() for a in answers)

    mail = "ash@mail.example"
    put(t, call(0, mail, js({"returnCode": 0})), "bind")
    put(t, call(0, mail, js({"returnCode": "0", "returnMsg": ""})), "bind-text-code")
    put(t, call(0, mail, js({"returnCode": 3, "returnMsg": "Wrong password."})), "bind-refused")
    put(t, call(0, mail, "<html>gateway</html>"), "bind-not-json")
    put(t, call(1, "gem_60", js({"returnCode": 0, "returnObjs": {"TN": "201812345678"}})), "uppay")
    put(t, call(1, "gem_60", js({"returnCode": "0", "returnObjs": {"TN": "a&b=c,resultURL=x"}})), "uppay-odd-order")
    put(t, call(1, "gem_60", js({"returnCode": 0, "returnObjs": {}})), "uppay-no-order")
    put(t, call(1, "gem_60", js({"returnCode": 5, "returnMsg": "closed"})), "uppay-refused")
    put(t, call(1, "gem_60", "not json"), "uppay-not-json")
    data = js({"orderId": "GPA.1234", "productId": "gem_60", "purchaseToken": "tok-1"})
    put(t, call(2, data, js({"returnCode": 0})), "billing-confirmed")
    put(t, call(2, data, "<html>gateway</html>", js({"busy": True}), js({"returnCode": "0"})), "billing-kept-then-confirmed")
    put(t, call(2, data, js({"returnCode": 1, "returnMsg": "bad receipt"})), "billing-refused")
    put(t, call(2, data, js({"returnCode": ""}), js({"returnCode": None}), js({"returnCode": 0})), "billing-empty-codes")
    put(t, call(2, "", js({"returnCode": 0})), "billing-no-signed-data")
    put(t, call(0x82, data, js({"returnCode": 0})), "billing-no-signature")


# ---- the team maze's lobby packets ----
def tm(kind, body):
    """One packet of fuzz_teammaze_packets: id - 2000, body length, body."""
    return bytes([kind - 2000, len(body)]) + body


def tm_room(rid, uid, name, legion_id=0, legion="meiyou", cnd=0, num=1):
    return i32(rid) + s(uid) + s(name) + i32(legion_id) + s(legion) + i16(cnd) + i16(num)


def tm_member(uid, name, leader, ready, sex=0, avatar=0, level=10, prof=3):
    return s(uid) + s(name) + i16(sex) + i32(avatar) + i16(level) + i16(prof) + i16(leader) + i16(ready)


def teammaze_packet_seeds():
    t = "fuzz_teammaze_packets"
    rooms = tm(2003, i16(2) + tm_room(9, "3", "Bo") + tm_room(11, "4", "Cy", 7, "Owls", 1, 2) + b"\x00")
    members = tm(2013, i16(2) + i32(9) + i16(1) + tm_member("500123", "Rowan", 1, 1) + tm_member("3", "Bo", 0, 0))
    joined = tm(2014, s("4") + s("Cy") + i16(1) + i32(2) + i16(12) + i16(3))
    start = tm(2024, s(js({"towerId": 2, "phpTeamID": 5})) + i32(9))
    relay = tm(2026, s("3") + s("Bo") + i32(1) + i32(2) + s("on my way"))
    steps = [tm(2001, i16(1)), rooms, tm(2004, tm_room(12, "5", "Dee")), tm(2005, i32(11) + i16(3)),
             tm(2010, i16(1) + i32(9)), members, joined, tm(2022, s("3") + i16(1)), tm(2017, s("4")),
             tm(2019, i16(1)), tm(2020, s("3")), start, relay, tm(2030, s("3")), tm(2016, i16(1))]
    for step in steps:
        put(t, step)
    put(t, b"".join(steps), "lobby-to-run")
    put(t, rooms + tm(2006, i32(9) + i16(1)) + tm(2012, i16(1)) + members, "rooms-then-room")
    put(t, tm(2003, i16(32767)) + tm(2013, i16(-1) + i32(9) + i16(1)), "bad-counts")


if __name__ == "__main__":
    teammaze_packet_seeds()
    answer_seeds()
    lobby_seeds()
    feature_seeds()
    corps_round_seeds()
    passport_call_seeds()
    chat_seeds()
    flood_seeds()
    script_seeds()
    invite_seeds()
    peak_seeds()
    duel_seeds()
    maze_seeds()
    picture_seeds()
