#!/usr/bin/env python3
"""A made-up market for the stand-in data server and quote programs.

Writes, into the folder given as the first argument:
  root/marketday/marketday_jpn.csv, marketday_usa.csv   market days, one per line
  root/others/yahoocode.csv                             the code list (UTF-8)
  root/others/bunkatsudata.csv                          the stock splits (date,code,ratio)
  root/others/bunseki.csv                               the analysis-graph defaults (UTF-8, tabs)
  root/csv/<index>/<index>_<year>.csv                   daily bars of the four indices
  quotes.csv                                            the quote programs' price table
  traded.csv                                            the prices as traded, day by day (the
                                                        KABU+ stand-in's daily files)
The "root" folder is what the data server serves.

Every code's prices are a random walk seeded by the code, so a day's prices stay the same from
one run to the next; the history starts on 2014-01-06 and ends today, which is always a market
day (the market opens for whoever runs the suite, weekends included, so that today's price can
be seen on any day; such extra sessions are kept in FOLDER/sessions.txt, so that a later run
keeps them). The most recent splits and suspensions are placed before the day of the first run
(FOLDER/anchor.txt), so that they stay where they were on later days. A second argument
(yyyy-mm-dd) stands for today: the market as it stood on that day, so that a test can move a
market on past a split.

Prices are quoted the way the collector expects of its quote source: the history is adjusted
for every split (older prices divided by the ratio, older volumes multiplied by it); the
collector turns them back into traded prices with the split list, and the chart program adjusts
the traded prices again when it draws them. A split's ratio is the number of new shares per old
share. Suspended codes have no rows on the days they did not trade.
"""
import datetime
import os
import random
import sys

START = datetime.date(2014, 1, 6)

# code, name, sector, market, start price, yearly drift, daily volatility
STOCKS = [
    ("1301", "暁光建設", "建設業", "東証", 1850, 0.05, 0.017),
    ("1352", "青葉食品", "食料品", "東証", 2400, 0.03, 0.012),
    ("1419", "北星ハウス", "建設業", "東証", 980, 0.06, 0.019),
    ("1605", "海原資源開発", "鉱業", "東証", 1320, 0.02, 0.021),
    ("1721", "朝霧土木", "建設業", "東証", 2650, 0.04, 0.016),
    ("1812", "白鷺工務店", "建設業", "名証", 760, 0.01, 0.018),
    ("2002", "稲穂製粉", "食料品", "東証", 1540, 0.02, 0.011),
    ("2201", "春風製菓", "食料品", "東証", 5200, 0.05, 0.013),
    ("2502", "澄川酒造", "食料品", "東証", 3900, 0.03, 0.012),
    ("2768", "四季商事", "卸売業", "東証", 1180, 0.07, 0.018),
    ("2914", "古都たばこ産業", "食料品", "東証", 2800, 0.01, 0.010),
    ("3101", "紅葉紡績", "繊維製品", "東証", 640, -0.01, 0.020),
    ("3402", "銀河化繊", "繊維製品", "東証", 890, 0.02, 0.019),
    ("3861", "山並製紙", "パルプ・紙", "東証", 450, 0.00, 0.017),
    ("4063", "光陽化学", "化学", "東証", 6100, 0.09, 0.016),
    ("4502", "蒼天製薬", "医薬品", "東証", 4300, 0.04, 0.014),
    ("4755", "雲雀ネット", "情報・通信業", "東証", 1250, 0.10, 0.026),
    ("5108", "轍ゴム工業", "ゴム製品", "東証", 3300, 0.05, 0.015),
    ("5401", "鋼峰製鉄", "鉄鋼", "東証", 1700, 0.02, 0.022),
    ("5802", "銅線電工", "非鉄金属", "東証", 1450, 0.06, 0.020),
    ("6301", "大地機械", "機械", "東証", 2900, 0.06, 0.019),
    ("6501", "北斗電機", "電気機器", "東証", 3500, 0.08, 0.018),
    ("6758", "音羽電子", "電気機器", "東証", 5600, 0.09, 0.020),
    ("6902", "星野電装", "輸送用機器", "名証", 2200, 0.05, 0.016),
    ("7203", "富嶽自動車", "輸送用機器", "東証", 4800, 0.07, 0.015),
    ("7267", "疾風モーター", "輸送用機器", "東証", 3100, 0.05, 0.016),
    ("7751", "月影光学", "電気機器", "東証", 3700, 0.03, 0.015),
    ("8001", "千里物産", "卸売業", "東証", 2600, 0.08, 0.016),
    ("8306", "瑞穂銀行", "銀行業", "東証", 720, 0.04, 0.017),
    ("8411", "博多信用金庫", "銀行業", "福証", 380, 0.01, 0.014),
    ("8766", "安寧海上", "保険業", "東証", 2900, 0.06, 0.014),
    ("8802", "都心地所", "不動産業", "東証", 1900, 0.04, 0.017),
    ("9020", "環状鉄道", "陸運業", "東証", 7200, 0.02, 0.012),
    ("9101", "七海汽船", "海運業", "東証", 2300, 0.05, 0.028),
    ("9432", "電信通話", "情報・通信業", "東証", 3000, 0.05, 0.011),
    ("9984", "旭日ホールディングス", "情報・通信業", "札証", 5800, 0.08, 0.027),
]

# code, name, market of the code list, quote symbol, start value, drift, volatility, calendar
INDICES = [
    ("NIKKEI225", "日経平均株価", "指数", "^N225", 15900.0, 0.07, 0.012, "jpn"),
    ("TPX", "TOPIX", "指数", "^TPX", 1300.0, 0.06, 0.011, "jpn"),
    ("DJI", "ダウ工業株30種平均", "米国指数", "^DJI", 16400.0, 0.08, 0.010, "usa"),
    ("IXIC", "ナスダック総合指数", "米国指数", "^IXIC", 4100.0, 0.12, 0.013, "usa"),
]

# Splits: code, effective date (the first day on the new basis; moved to the next market day
# when it is not one), ratio. Dates are counted back from today for the most recent ones, so
# that the first code's chart always shows one.
def splits_for(today):
    back = lambda days: today - datetime.timedelta(days=days)
    return [
        ("1301", back(120), 2),
        ("1301", datetime.date(2018, 10, 1), 3),
        ("4755", datetime.date(2020, 4, 1), 5),
        ("4755", back(400), 2),
        ("6758", datetime.date(2021, 10, 1), 2),
        ("7203", datetime.date(2021, 10, 1), 5),
        ("8306", back(700), 2),
        ("9984", datetime.date(2019, 6, 26), 2),
        ("9984", back(60), 4),
    ]

# Suspensions: code, first and last day without trading (counted back from today).
def suspensions_for(today):
    back = lambda days: today - datetime.timedelta(days=days)
    return [
        ("1812", back(95), back(74)),
        ("3101", datetime.date(2019, 2, 4), datetime.date(2019, 3, 15)),
        ("9101", back(30), back(24)),
    ]


def read_days(path, today):
    """The dates listed in the file, with today added; today alone when there is no file."""
    days = []
    try:
        with open(path) as f:
            days = [datetime.date.fromisoformat(line.strip()) for line in f if line.strip()]
    except (OSError, ValueError):
        days = []
    if today not in days:
        days.append(today)
    return days


def nth_weekday(year, month, weekday, n):
    d = datetime.date(year, month, 1)
    d += datetime.timedelta(days=(weekday - d.weekday()) % 7)
    return d + datetime.timedelta(weeks=n - 1)


def jpn_holidays(year):
    days = {datetime.date(year, 1, d) for d in (1, 2, 3)}
    days.add(datetime.date(year, 12, 31))
    for m, d in ((2, 11), (2, 23), (3, 20), (4, 29), (5, 3), (5, 4), (5, 5), (8, 11), (9, 23), (11, 3), (11, 23)):
        days.add(datetime.date(year, m, d))
    days.add(nth_weekday(year, 1, 0, 2))  # coming-of-age day
    days.add(nth_weekday(year, 7, 0, 3))  # marine day
    days.add(nth_weekday(year, 9, 0, 3))  # respect-for-the-aged day
    days.add(nth_weekday(year, 10, 0, 2))  # sports day
    return days


def usa_holidays(year):
    days = {datetime.date(year, 1, 1), datetime.date(year, 7, 4), datetime.date(year, 12, 25)}
    days.add(nth_weekday(year, 1, 0, 3))
    days.add(nth_weekday(year, 2, 0, 3))
    days.add(nth_weekday(year, 9, 0, 1))
    days.add(nth_weekday(year, 11, 3, 4))
    last_may = datetime.date(year, 5, 31)
    days.add(last_may - datetime.timedelta(days=last_may.weekday()))
    return days


def market_days(holidays, first, last, sessions):
    out = []
    d = first
    cache = {}
    while d <= last:
        if d.year not in cache:
            cache[d.year] = holidays(d.year)
        if d in sessions or (d.weekday() < 5 and d not in cache[d.year]):
            out.append(d)
        d += datetime.timedelta(days=1)
    return out


def walk(seed, days, start, drift, vol, volume_base):
    """Traded daily bars (open, high, low, close, volume) for the days, before any split."""
    rng = random.Random(seed)
    price = float(start)
    bars = []
    daily_drift = drift / 250.0
    for _ in days:
        change = rng.gauss(daily_drift, vol)
        open_ = price * (1 + rng.gauss(0, vol / 3))
        close = open_ * (1 + change)
        high = max(open_, close) * (1 + abs(rng.gauss(0, vol / 2)))
        low = min(open_, close) * (1 - abs(rng.gauss(0, vol / 2)))
        volume = int(volume_base * (0.5 + rng.random()) * (1 + 4 * abs(change)))
        bars.append([open_, high, low, close, volume])
        price = close
    return bars


def tick(price):
    """Rounds a stock price to its quote step (the steps of the Japanese exchanges, simplified)."""
    step = 1 if price < 3000 else 5 if price < 30000 else 10
    return max(step, round(price / step) * step)


def stock_history(code, start, drift, vol, days, splits, suspended):
    """Traded bars by date, with the splits applied on their effective dates."""
    rng_seed = "stock-" + code
    bars = walk(rng_seed, days, start, drift, vol, 200000 if start < 2000 else 60000)
    factor = 1.0
    out = {}
    for day, bar in zip(days, bars):
        for s_date, ratio in splits:
            if s_date == day:
                factor *= ratio
        if any(first <= day <= last for first, last in suspended):
            continue
        o, h, l, c = (tick(v / factor) for v in bar[:4])
        h = max(h, o, c)
        l = min(l, o, c)
        out[day] = (o, h, l, c, int(bar[4] * factor))
    return out


def index_history(name, start, drift, vol, days):
    bars = walk("index-" + name, days, start, drift, vol, 0)
    return {day: (round(b[0], 2), round(b[1], 2), round(b[2], 2), round(b[3], 2), 0) for day, b in zip(days, bars)}


def adjusted(history, splits):
    """The quote source's view: every bar before a split divided by its ratio, volume multiplied."""
    out = {}
    for day, (o, h, l, c, v) in history.items():
        f = 1.0
        for s_date, ratio in splits:
            if day < s_date:
                f *= ratio
        out[day] = (o / f, h / f, l / f, c / f, int(round(v * f)))
    return out


def traded_rows(code, name, market, sector, history, splits):
    """"date,code,name,market,sector,open,high,low,close,volume,previous close" lines of the prices
    as traded; the previous close is on the day's basis (divided by a split taking effect that
    day), empty on the first day."""
    rows = []
    previous = None
    for day, bar in sorted(history.items()):
        prev = ""
        if previous is not None:
            ratio = 1
            for s_date, r in splits:
                if s_date == day:
                    ratio *= r
            prev = number(previous / ratio if ratio != 1 else previous)
        rows.append(",".join([day.isoformat(), code, name, market, sector] + [number(v) for v in bar] + [prev]))
        previous = bar[3]
    return rows


def number(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def write(path, lines, encoding="utf-8"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding=encoding, newline="") as f:
        for line in lines:
            f.write(line + "\r\n")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: make_market.py FOLDER [TODAY]")
    out = sys.argv[1]
    root = os.path.join(out, "root")
    today = datetime.date.fromisoformat(sys.argv[2]) if len(sys.argv) == 3 else datetime.date.today()
    os.makedirs(out, exist_ok=True)
    anchor = read_days(os.path.join(out, "anchor.txt"), today)[0]
    sessions = set(read_days(os.path.join(out, "sessions.txt"), today))
    with open(os.path.join(out, "anchor.txt"), "w") as f:
        f.write(anchor.isoformat() + "\n")
    with open(os.path.join(out, "sessions.txt"), "w") as f:
        f.write("".join(d.isoformat() + "\n" for d in sorted(sessions)))
    calendar_end = datetime.date(today.year + 1, 12, 31)
    jpn_all = market_days(jpn_holidays, START, calendar_end, sessions)
    usa_all = market_days(usa_holidays, START, calendar_end, sessions)
    jpn = [d for d in jpn_all if d <= today]
    usa = [d for d in usa_all if d <= today]
    write(os.path.join(root, "marketday", "marketday_jpn.csv"), [d.isoformat() for d in jpn_all])
    write(os.path.join(root, "marketday", "marketday_usa.csv"), [d.isoformat() for d in usa_all])

    # A split dated on a day without trading takes effect on the next market day.
    def effective(day):
        return next((d for d in jpn if d >= day), None)

    splits = {}
    for code, day, ratio in splits_for(anchor):
        day = effective(day)
        if day is not None and day <= today:
            splits.setdefault(code, []).append((day, ratio))
    suspended = {}
    for code, first, last in suspensions_for(anchor):
        suspended.setdefault(code, []).append((first, last))

    code_lines = []
    quotes = []
    traded_lines = []
    for code, name, sector, market, start, drift, vol in STOCKS:
        symbol = code + {"名証": ".N", "福証": ".F", "札証": ".S"}.get(market, ".T")
        code_lines.append(",".join((code, name, sector, market)))
        traded = stock_history(code, start, drift, vol, jpn, splits.get(code, []), suspended.get(code, []))
        for day, bar in sorted(adjusted(traded, splits.get(code, [])).items()):
            quotes.append(",".join([symbol, day.isoformat()] + [number(v) for v in bar]))
        traded_lines += traded_rows(code, name, market, sector, traded, splits.get(code, []))
    for code, name, market, symbol, start, drift, vol, calendar in INDICES:
        code_lines.append(",".join((code, name, market, market, symbol)))
        days = jpn if calendar == "jpn" else usa
        history = index_history(code, start, drift, vol, days)
        by_year = {}
        traded_lines += traded_rows(code, name, market, market, history, [])
        for day, bar in sorted(history.items()):
            line = ",".join([day.isoformat()] + [number(v) for v in bar])
            by_year.setdefault(day.year, []).append(line)
            quotes.append(",".join([symbol, day.isoformat()] + [number(v) for v in bar]))
        for year, lines in by_year.items():
            write(os.path.join(root, "csv", code, "%s_%d.csv" % (code, year)), lines, "ascii")
    write(os.path.join(root, "others", "yahoocode.csv"), code_lines)
    split_lines = []
    for code, _, _, _, _, _, _ in STOCKS:
        for day, ratio in splits.get(code, []):
            split_lines.append("%s,%s,%d" % (day.isoformat(), code, ratio))
    write(os.path.join(root, "others", "bunkatsudata.csv"), split_lines)
    write(os.path.join(root, "others", "bunseki.csv"), [
        "転換線\t1\t220,60,60\t1\t1\t\t1\t9\t",
        "基準線\t1\t40,90,200\t1\t1\t\t1\t26\t",
        "先行スパン1\t1\t60,170,90\t1\t1\t\t3\t\t",
        "先行スパン2\t1\t230,150,30\t1\t1\t\t4\t52\t",
        "遅行スパン\t1\t150,80,180\t1\t1\t\t2\t26\t",
    ])
    write(os.path.join(out, "quotes.csv"), quotes)
    write(os.path.join(out, "traded.csv"), sorted(traded_lines))
    print("market of %d codes, %s to %s, in %s" % (len(code_lines), jpn[0], today, out))


if __name__ == "__main__":
    main()
