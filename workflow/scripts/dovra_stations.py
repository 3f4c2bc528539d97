# Station coordinates from files, for dovra-jobs: a simple station list or a SINEX file (told
# apart by content), each station's Earth-fixed position at its epoch and its velocity, and the
# position propagated to a day. Standard library only.
#
# Station list: one station a line, fields separated by blanks or tabs, `#` comments:
#   NAME X Y Z                   metres, a station that does not move
#   NAME X Y Z EPOCH VX VY VZ    EPOCH a decimal year (2024.5) or a date (2024-07-01); m/yr
# SINEX: the SOLUTION/ESTIMATE block's STAX, STAY, STAZ (m) and VELX, VELY, VELZ (m/y) with
# their reference epoch YY:DDD:SSSSS; a station without velocities does not move.

import dataclasses
import datetime
import re

DAYS_PER_YEAR = 365.25  # a year of the velocities, in days
STATION_NAME = re.compile(r"^[A-Za-z0-9][A-Za-z0-9_-]*$")
SINEX_HEADER = "%=SNX"
POSITION_TYPES = ("STAX", "STAY", "STAZ")
VELOCITY_TYPES = ("VELX", "VELY", "VELZ")


class StationError(Exception):
    """A station file that cannot be used, or a station it lacks; the text names the file and
    the line."""


@dataclasses.dataclass
class Station:
    """A station's Earth-fixed position (m) at `epoch` (a datetime, UTC) and its velocity (m/yr;
    zero when the file gives none)."""
    name: str
    position: tuple
    epoch: datetime.datetime | None = None
    velocity: tuple = (0.0, 0.0, 0.0)

    def position_at(self, day):
        """The position (m) at 0h of `day` (a date): position + velocity x (years from the
        epoch, of 365.25 days)."""
        if self.epoch is None:
            return self.position
        moment = datetime.datetime(day.year, day.month, day.day)
        years = (moment - self.epoch).total_seconds() / 86400.0 / DAYS_PER_YEAR
        return tuple(p + v * years for p, v in zip(self.position, self.velocity))


def position_text(position):
    """X,Y,Z in metres to a tenth of a millimetre, as dovra-merge and dovra-report take it."""
    return ",".join(f"{value:.4f}" for value in position)


def decimal_year_epoch(text):
    """A date YYYY-MM-DD or a decimal year (2024.5: half-way through 2024's days) as a
    datetime, or None."""
    try:
        day = datetime.date.fromisoformat(text)
        return datetime.datetime(day.year, day.month, day.day)
    except ValueError:
        pass
    try:
        value = float(text)
    except ValueError:
        return None
    if not 1900.0 <= value < 2100.0:
        return None
    year = int(value)
    start = datetime.datetime(year, 1, 1)
    length = datetime.datetime(year + 1, 1, 1) - start
    return start + (value - year) * length


def sinex_epoch(text):
    """A SINEX epoch YY:DDD:SSSSS (YY from 50 in the 1900s) as a datetime, or None."""
    match = re.fullmatch(r"(\d{2}):(\d{3}):(\d{5})", text)
    if not match:
        return None
    yy, doy, seconds = (int(part) for part in match.groups())
    year = 1900 + yy if yy >= 50 else 2000 + yy
    if not 1 <= doy <= (366 if datetime.date(year, 12, 31).timetuple().tm_yday == 366 else 365):
        return None
    if seconds > 86400:
        return None
    return datetime.datetime(year, 1, 1) + datetime.timedelta(days=doy - 1, seconds=seconds)


def _number(text):
    try:
        value = float(text)
    except ValueError:
        return None
    return value if value == value and abs(value) != float("inf") else None


def read_station_list(path, lines):
    stations = {}
    for number, line in enumerate(lines, start=1):
        fields = line.split("#", 1)[0].split()
        if not fields:
            continue
        where = f"{path}:{number}"
        if len(fields) not in (4, 8):
            raise StationError(f"{where}: not 'NAME X Y Z' or 'NAME X Y Z EPOCH VX VY VZ'")
        name = fields[0]
        if not STATION_NAME.match(name):
            raise StationError(f"{where}: station name {name!r} is not letters, digits, '-', '_'")
        numbers = [_number(field) for field in fields[1:4] + fields[5:]]
        if any(value is None for value in numbers):
            raise StationError(f"{where}: a coordinate or velocity is not a number")
        epoch = None
        if len(fields) == 8:
            epoch = decimal_year_epoch(fields[4])
            if epoch is None:
                raise StationError(f"{where}: epoch {fields[4]!r} is not a decimal year or "
                                   "YYYY-MM-DD")
        if name.upper() in stations:
            raise StationError(f"{where}: station {name} given twice")
        stations[name.upper()] = Station(name, tuple(numbers[:3]), epoch,
                                         tuple(numbers[3:]) if epoch else (0.0, 0.0, 0.0))
    return stations


def read_sinex(path, lines):
    """The stations of a SINEX file's SOLUTION/ESTIMATE block."""
    estimates = {}  # station -> {type: (value, epoch, line)}
    inside = found = False
    for number, line in enumerate(lines, start=1):
        where = f"{path}:{number}"
        if line.startswith("+SOLUTION/ESTIMATE"):
            inside = found = True
            continue
        if line.startswith("-SOLUTION/ESTIMATE"):
            inside = False
            continue
        if not inside or line.startswith("*") or not line.strip():
            continue
        fields = line.split()
        if len(fields) < 9:
            raise StationError(f"{where}: not a SOLUTION/ESTIMATE line")
        kind, code, epoch_text, unit, value_text = (fields[1], fields[2], fields[5], fields[6],
                                                    fields[8])
        if kind not in POSITION_TYPES + VELOCITY_TYPES:
            continue
        wanted = "m" if kind in POSITION_TYPES else "m/y"
        if unit != wanted:
            raise StationError(f"{where}: {kind} in {unit!r}, not {wanted}")
        value, epoch = _number(value_text), sinex_epoch(epoch_text)
        if value is None or epoch is None:
            raise StationError(f"{where}: malformed value or epoch (YY:DDD:SSSSS)")
        if not STATION_NAME.match(code):
            raise StationError(f"{where}: station name {code!r} is not letters, digits, '-', '_'")
        solution = estimates.setdefault(code.upper(), {"name": code})
        if kind in solution:
            raise StationError(f"{where}: a second {kind} of {code} (one solution a station)")
        solution[kind] = (value, epoch, number)
    if not found:
        raise StationError(f"{path}: no SOLUTION/ESTIMATE block")
    stations = {}
    for key, solution in estimates.items():
        name = solution["name"]
        missing = [kind for kind in POSITION_TYPES if kind not in solution]
        if missing:
            if len(missing) == 3:
                continue  # velocities alone: not a station to use
            raise StationError(f"{path}: station {name} has no {missing[0]}")
        velocities = [kind for kind in VELOCITY_TYPES if kind in solution]
        if velocities and len(velocities) != 3:
            raise StationError(f"{path}: station {name} has {', '.join(velocities)} but not all "
                               "three velocities")
        epochs = {solution[kind][1] for kind in POSITION_TYPES}
        if len(epochs) != 1:
            raise StationError(f"{path}:{solution['STAX'][2]}: station {name}'s coordinates "
                               "have different epochs")
        position = tuple(solution[kind][0] for kind in POSITION_TYPES)
        velocity = tuple(solution[kind][0] for kind in VELOCITY_TYPES) if velocities else (
            0.0, 0.0, 0.0)
        stations[key] = Station(name, position, epochs.pop(), velocity)
    return stations


def read_stations(path):
    """The stations of a station list or a SINEX file (by its first line), by upper-case name."""
    try:
        with open(path, encoding="utf-8", errors="replace") as text:
            lines = text.read().splitlines()
    except OSError as error:
        raise StationError(f"{path}: {error.strerror}") from None
    if lines and lines[0].startswith(SINEX_HEADER):
        return read_sinex(path, lines)
    return read_station_list(path, lines)
