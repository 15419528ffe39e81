"""The 科目四 picture scenes; drawn with the helpers of km4pics."""
from km4pics import *  # noqa: F401,F403


# ---------------- chapter 1: case analyses
def breath(value, note):
    s = rect(0, 0, 640, 360, '#e8eef3')
    s += rect(210, 30, 220, 300, '#2e3b4e', rx=28) + rect(232, 70, 176, 110, '#c9e6c0', rx=8)
    s += text(320, 100, '酒精含量', 20, '#26412a') + text(320, 158, value, 50, '#10240f')
    s += text(320, 210, 'mg/100ml', 22, WHT, bold=False)
    s += circle(280, 270, 18, '#5a6b80') + circle(360, 270, 18, '#c64b3c') + rect(300, 10, 40, 26, '#9aa7b5', rx=6)
    s += text(320, 352, note, 20, '#222222', bold=False)
    return s


@pic('k4c1_alcohol_45')
def _a45():
    return breath('45', '血液酒精含量检验结果')


@pic('k4c1_alcohol_52')
def _a52():
    return breath('52', '血液酒精含量检验结果')


@pic('k4c1_alcohol_90')
def _a90():
    return breath('90', '血液酒精含量检验结果')


@pic('k4c1_checkpoint')
def _checkpoint():
    s = rect(0, 0, 640, 360, GRASS) + hroad(110, 290) + dashes_h(200)
    s += rect(0, 113, 640, 4, WHT) + rect(0, 283, 640, 4, WHT)
    s += car_top(330, 245, 90, '#d23c3c')
    for x in (430, 470, 510, 550):
        s += poly([(x, 180), (x - 10, 208), (x + 10, 208)], '#ff7a00')
    s += person_top(400, 300, '#2f4f7f') + person_top(430, 305, '#2f4f7f')
    s += rect(360, 20, 240, 60, '#1f4fa3', rx=8) + text(480, 62, '酒驾检查', 32, WHT)
    s += label(160, 60, '再次饮酒后驾车', 24)
    return s


# ---------------- chapter 2: safe driving
@pic('k4c2_roundabout_enter')
def _rb():
    s = rect(0, 0, 640, 360, GRASS) + hroad(140, 220) + rect(280, 0, 80, 360, ROAD)
    s += circle(320, 180, 120, ROAD) + circle(320, 180, 55, '#7aa356', WHT, 4)
    s += car_top(250, 130, -135, '#3b73c4') + car_top(400, 228, 45, '#e0a030')
    s += car_top(340, 330, 0, '#d23c3c')
    s += rect(280, 300, 80, 4, WHT)
    s += label(520, 60, '环形路口', 24)
    return s


@pic('k4c2_door_cyclist')
def _door():
    s = rect(0, 0, 640, 360, GRASS) + hroad(80, 300) + rect(0, 80, 640, 4, WHT) + rect(0, 296, 640, 4, WHT)
    s += dashes_h(190)
    s += car_top(360, 262, 90, '#d23c3c')
    s += poly([(372, 244), (404, 214), (410, 219), (380, 246)], '#b02a2a')
    bike = rect(-30, -6, 60, 12, '#333333', rx=5) + circle(-28, 0, 10, '#222222') + circle(28, 0, 10, '#222222') + person_top(0, 0, '#2e7d32')
    s += g(150, 226, 1.3, bike)
    s += line([(200, 226), (270, 226)], '#ffeb3b', 5) + head(290, 226, 0, 18, '#ffeb3b')
    s += label(160, 50, '后方骑车人驶来', 24) + label(470, 340, '驾驶人准备开左侧车门', 20)
    return s


@pic('k4c2_three_lanes')
def _3l():
    s = rect(0, 0, 640, 360, GRASS) + hroad(60, 300) + rect(0, 300, 640, 30, '#6e7378')
    s += rect(0, 62, 640, 6, YEL) + rect(0, 298, 640, 5, WHT)
    s += dashes_h(140) + dashes_h(220)
    s += car_top(200, 180, 90, '#d23c3c') + car_top(420, 100, 90, '#3b73c4') + truck_top(470, 260, 90)
    s += text(600, 108, '左', 22, WHT) + text(600, 188, '中', 22, WHT) + text(600, 268, '右', 22, WHT)
    s += label(320, 40, '高速公路 同方向3条车道', 22, bg=None)
    return s


def lane_arrow(x, y, kind, s=0.55):
    sym = {'left': sym_left, 'straight': sym_straight, 'right': sym_right}[kind](WHT)
    return g(x, y, s, sym)


@pic('k4c2_guide_lanes')
def _guide():
    s = rect(0, 0, 640, 360, GRASS) + rect(120, 0, 400, 360, ROAD) + rect(0, 0, 640, 90, ROAD)
    s += rect(277, 96, 6, 264, YEL) + rect(283, 96, 237, 8, WHT)
    for x in (360, 440):
        s += rect(x - 2, 104, 4, 130, WHT) + dashes_v(x, 250, 360)
    s += dashes_v(200, 96, 360)
    s += lane_arrow(320, 170, 'left') + lane_arrow(400, 170, 'straight') + lane_arrow(480, 170, 'right')
    s += car_top(400, 315, 0, '#d23c3c', s=0.9) + car_top(240, 150, 180, '#3b73c4', s=0.9)
    s += line([(400, 275), (400, 262), (336, 240)], '#ffeb3b', 5) + head(326, 237, 200, 16, '#ffeb3b')
    s += label(585, 150, '前方路口', 20)
    return s


@pic('k4c2_rightturn_peds')
def _rtp():
    s = rect(0, 0, 640, 360, GRASS) + rect(200, 0, 240, 360, ROAD) + rect(0, 60, 640, 150, ROAD)
    s += rect(317, 240, 6, 120, YEL) + rect(323, 236, 117, 6, WHT)
    s += zebra_h(440, 640, 75, 195)
    s += g(0, 0, 1, rect(455, 84, 1, 1, ROAD))
    s += person_top(520, 130, '#7b3fa0') + person_top(560, 160, '#2e7d32')
    s += car_top(390, 290, 0, '#d23c3c')
    s += line([(400, 245), (410, 215), (450, 190)], '#ffeb3b', 4) + head(462, 184, -30, 14, '#ffeb3b')
    s += signal(120, 30, 'green', 0.8)
    s += label(120, 300, '绿灯  准备右转', 22)
    return s


@pic('k4c2_pull_out')
def _pull():
    s = rect(0, 0, 640, 360, GRASS) + hroad(70, 300) + rect(0, 70, 640, 4, WHT)
    s += dashes_h(160) + rect(0, 240, 640, 4, WHT)
    for x in (100, 220, 340, 460, 580):
        s += rect(x - 2, 244, 4, 56, WHT)
    s += car_top(280, 272, 90, '#d23c3c') + car_top(400, 272, 90, '#888888') + car_top(110, 200, 90, '#3b73c4')
    s += label(320, 345, '路边停车位', 20)
    return s


# ---------------- chapter 3: signs and markings
def _reg(name, fn):
    PICS[name] = fn


def sym_left_right(col):
    return (arrow([(0, 70), (0, 10)] + arc(-30, 10, 30, 0, -90, 8)[1:] + [(-72, -20)], col) +
            arrow([(0, 10)] + arc(30, 10, 30, 180, 270, 8)[1:] + [(72, -20)], col))


def sym_bend(col, right=True):
    k = 1 if right else -1
    pts = [(-12 * k, 70), (-12 * k, 0)] + [(x * k, y) for x, y in arc(18, 0, 30, 180, 270, 8)[1:]] + [(60 * k, -30)]
    return arrow(pts, col, w=20, hs=38)


def sym_reverse_bend(col):
    pts = [(-26, 72), (-26, 44)]
    for i in range(1, 13):
        u = i / 12
        pts.append((-26 + 52 * (1 - math.cos(math.pi * u)) / 2, 44 - 64 * u))
    return arrow(pts + [(26, -72)], col, w=20, hs=38)


def sym_narrow(col):
    return (line([(-46, 70), (-46, 10), (-22, -20), (-22, -70)], col, 14, cap='butt') +
            line([(46, 70), (46, 10), (22, -20), (22, -70)], col, 14, cap='butt'))


def sym_t(col):
    return rect(-70, -62, 140, 30, col) + rect(-15, -40, 30, 110, col)


def sym_two_way(col):
    # traffic keeps to the right: the own direction (up) is the right-hand arrow, oncoming traffic the left
    return arrow([(-24, -70), (-24, 60)], col, w=16, hs=32) + arrow([(24, 70), (24, -60)], col, w=16, hs=32)


def sym_exclaim(col):
    return poly([(-12, -70), (12, -70), (7, 30), (-7, 30)], col) + circle(0, 55, 12, col)


def sym_tunnel(col):
    return (poly([(-75, 60)] + arc(0, 60, 75, 180, 360, 16)[1:] + [(75, 60)], col) +
            poly([(-40, 60)] + arc(0, 60, 40, 180, 360, 12)[1:] + [(40, 60)], YEL))


def sym_slippery(col):
    s = g(0, -22, 0.8, sym_car(col))
    s += line([(-40, 70), (-52, 50), (-40, 30)], col, 7) + line([(40, 70), (28, 50), (40, 30)], col, 7)
    return s


def sym_rocks(col):
    s = poly([(-70, -70), (-10, -70), (-30, 70), (-70, 70)], col)
    s += poly([(10, -30), (30, -38), (38, -18), (22, -8)], col) + poly([(30, 10), (50, 2), (56, 24), (38, 30)], col)
    s += poly([(4, 44), (22, 40), (26, 58), (8, 62)], col)
    return s


def sym_windsock(col):
    s = rect(-62, -70, 10, 140, col)
    s += poly([(-52, -66), (60, -48), (60, -18), (-52, -6)], col)
    return s


def sym_height(col, t):
    return (text(0, 22, t, 58, col) + poly([(-40, -70), (40, -70), (0, -44)], col) +
            poly([(-40, 70), (40, 70), (0, 44)], col))


def sym_P(col):
    return text(0, 45, 'P', 130, col)


def sym_meet_first():
    # the white (own, priority) arrow on the right as traffic keeps right; the red oncoming arrow on the left
    return arrow([(22, 70), (22, -66)], WHT, w=18, hs=40) + arrow([(-30, -60), (-30, 60)], RED, w=12, hs=28)


def sign_guide(lines, fill=GRN, ink=WHT):
    s = rect(60, 60, 520, 240, ink, rx=14) + rect(66, 66, 508, 228, fill, rx=12)
    y = 140 if len(lines) > 1 else 200
    for t_, size in lines:
        s += text(320, y, t_, size, ink)
        y += size * 1.35
    return s


SIGNS = {
    'k4c3_no_left': lambda: sign_prohib(sym_left(BLK), True),
    'k4c3_no_right': lambda: sign_prohib(sym_right(BLK), True),
    'k4c3_no_straight': lambda: sign_prohib(sym_straight(BLK), True),
    'k4c3_no_uturn': lambda: sign_prohib(sym_uturn(BLK), True),
    'k4c3_no_horn': lambda: sign_prohib(sym_horn(BLK), True),
    'k4c3_no_thoroughfare': lambda: sign_prohib(),
    'k4c3_no_peds': lambda: sign_prohib(sym_person(BLK), True),
    'k4c3_no_bikes': lambda: sign_prohib(sym_bike(BLK), True),
    'k4c3_no_trucks': lambda: sign_prohib(sym_truck(BLK), True),
    'k4c3_no_motor': lambda: sign_prohib(sym_car(BLK), True),
    'k4c3_no_left_right': lambda: sign_prohib(sym_left_right(BLK), True),
    'k4c3_height_limit': lambda: sign_prohib(sym_height(BLK, '3.5m')),
    'k4c3_weight_limit': lambda: sign_prohib(text(0, 22, '10t', 66, BLK)),
    'k4c3_warn_peds': lambda: sign_warn(sym_person(BLK)),
    'k4c3_warn_children': lambda: sign_warn(g(-26, 6, 1.15, sym_child(BLK)) + g(30, 14, 0.95, sym_child(BLK))),
    'k4c3_warn_right_bend': lambda: sign_warn(sym_bend(BLK, True)),
    'k4c3_warn_reverse_bend': lambda: sign_warn(sym_reverse_bend(BLK)),
    'k4c3_warn_narrow': lambda: sign_warn(sym_narrow(BLK)),
    'k4c3_warn_train': lambda: sign_warn(g(0, 0, 0.9, sym_train(BLK))),
    'k4c3_warn_bikes': lambda: sign_warn(g(0, 0, 0.85, sym_bike(BLK))),
    'k4c3_warn_slow': lambda: sign_warn(text(0, 36, '慢', 100, BLK)),
    'k4c3_warn_danger': lambda: sign_warn(sym_exclaim(BLK)),
    'k4c3_warn_t_junction': lambda: sign_warn(sym_t(BLK)),
    'k4c3_warn_two_way': lambda: sign_warn(sym_two_way(BLK)),
    'k4c3_warn_tunnel': lambda: sign_warn(g(0, 0, 0.85, sym_tunnel(BLK))),
    'k4c3_warn_slippery': lambda: sign_warn(sym_slippery(BLK)),
    'k4c3_warn_rocks': lambda: sign_warn(sym_rocks(BLK)),
    'k4c3_warn_crosswind': lambda: sign_warn(sym_windsock(BLK)),
    'k4c3_go_straight': lambda: sign_mand(sym_straight(WHT)),
    'k4c3_turn_left': lambda: sign_mand(sym_left(WHT)),
    'k4c3_turn_right': lambda: sign_mand(sym_right(WHT)),
    'k4c3_straight_left': lambda: sign_mand(sym_straight_left(WHT)),
    'k4c3_keep_right': lambda: sign_mand(sym_keep_right(WHT)),
    'k4c3_horn_sign': lambda: sign_mand(sym_horn(WHT)),
    'k4c3_walk': lambda: sign_mand(sym_person(WHT)),
    'k4c3_bike_lane': lambda: sign_mand(sym_bike(WHT)),
    'k4c3_motor_lane': lambda: sign_mand(sym_car(WHT)),
    'k4c3_uturn_ok': lambda: sign_mand(sym_uturn(WHT)),
    'k4c3_parking_p': lambda: sign_square(sym_P(WHT)),
    'k4c3_meet_first': lambda: sign_square(sym_meet_first()),
    'k4c3_exit_ahead': lambda: sign_guide([('出口', 64), ('EXIT  2 km', 54)]),
    'k4c3_service_area': lambda: sign_guide([('服务区', 72), ('2 km', 60)]),
}
for _n, _f in SIGNS.items():
    _reg(_n, _f)


def vroad_scene(lanes_right=3, lanes_left=0):
    return rect(0, 0, 640, 360, GRASS)


@pic('k4c3_left_wait')
def _lw():
    s = rect(0, 0, 640, 360, GRASS) + rect(180, 0, 280, 360, ROAD) + rect(0, 70, 640, 150, ROAD)
    s += rect(317, 240, 6, 120, YEL) + rect(323, 236, 137, 6, WHT) + rect(360, 242, 4, 118, WHT)
    for (xa, ya, xb, yb) in ((323, 236, 292, 130), (362, 236, 334, 130)):
        for i in range(0, 10, 2):
            u0, u1 = i / 10, (i + 1) / 10
            s += line([(xa + (xb - xa) * u0, ya + (yb - ya) * u0), (xa + (xb - xa) * u1, ya + (yb - ya) * u1)], WHT, 4, cap='butt')
    for i in range(0, 6, 2):
        s += line([(292 + 7 * i, 130), (292 + 7 * (i + 1), 130)], WHT, 4, cap='butt')
    s += text(326, 190, '待转', 18, WHT)
    s += g(341, 300, 0.35, sym_left(WHT))
    s += car_top(341, 262, 0, '#d23c3c', s=0.8)
    s += signal(560, 40, 'red', 0.8)
    s += label(530, 300, '路口内白色虚线区', 20)
    return s


@pic('k4c3_var_lane')
def _vl():
    s = rect(0, 0, 640, 360, GRASS) + rect(160, 0, 320, 360, ROAD)
    s += rect(317, 0, 6, 360, YEL) + rect(323, 40, 157, 6, WHT)
    for xc in (375, 427):
        s += line([(xc + (6 if i % 2 else -6), 46 + i * 16) for i in range(14)], WHT, 4)
        s += dashes_v(xc, 270, 360)
    s += g(349, 130, 0.38, sym_left(WHT)) + g(453, 130, 0.38, sym_straight(WHT))
    s += car_top(401, 315, 0, '#d23c3c', s=0.8)
    s += label(565, 160, '白色折线车道', 20)
    return s


@pic('k4c3_bus_lane')
def _bl():
    s = rect(0, 0, 640, 360, GRASS) + hroad(60, 300)
    s += rect(0, 60, 640, 4, WHT) + rect(0, 296, 640, 4, WHT) + dashes_h(140)
    s += dashes_h(220, col=YEL, w=6, dash=50, gap=30)
    s += text(320, 275, '公交专用', 40, YEL)
    s += car_top(140, 180, 90, '#d23c3c') + g(500, 258, 1, rect(-80, -22, 160, 44, '#2e7d32', rx=6, stroke='#222222', sw=1.5))
    return s


@pic('k4c3_diamond')
def _dia():
    s = rect(0, 0, 640, 360, GRASS) + rect(200, 0, 240, 360, ROAD) + rect(317, 0, 6, 360, YEL)
    s += zebra_v(20, 80, 200, 440)
    s += poly([(380, 170), (395, 200), (380, 230), (365, 200)], 'none', WHT, 5, 'miter')
    s += car_top(380, 300, 0, '#d23c3c', s=0.9)
    s += label(540, 200, '前方路面标记', 20)
    return s


@pic('k4c3_chevron')
def _chev():
    s = rect(0, 0, 640, 360, GRASS) + hroad(60, 200) + rect(0, 60, 640, 4, WHT)
    s += poly([(200, 200), (640, 200), (640, 340), (560, 340)], ROAD)
    s += dashes_h(130)
    # gore area between the main road and the exit ramp, outlined and hatched
    s += line([(300, 198), (640, 198)], WHT, 5) + line([(300, 198), (640, 300)], WHT, 5)
    for x in range(340, 640, 30):
        ylow = 198 + (x - 300) * 102 / 340
        s += line([(x, 198), (x + 14, min(ylow + 4, 300))], WHT, 5, cap='butt')
    s += car_top(150, 165, 90, '#d23c3c')
    s += label(470, 40, '主路与匝道之间的白色斜纹线', 20)
    return s


@pic('k4c3_gap_check')
def _gap():
    s = rect(0, 0, 640, 360, GRASS) + hroad(70, 290) + rect(0, 70, 640, 5, YEL) + rect(0, 285, 640, 5, WHT)
    s += dashes_h(180)
    for x in range(40, 640, 100):
        s += rect(x, 200, 12, 78, WHT) + rect(x, 82, 12, 90, WHT)
    s += car_top(460, 240, 90, '#d23c3c')
    s += label(320, 40, '高速公路路面上的白色横线', 20)
    return s


@pic('k4c3_decel_marks')
def _decel():
    s = rect(0, 0, 640, 360, GRASS) + rect(220, 0, 200, 360, ROAD) + rect(317, 0, 6, 360, YEL)
    for y in range(40, 200, 26):
        for x in (330, 360, 390):
            s += line([(x, y), (x + 20, y)], WHT, 6, cap='butt')
    s += car_top(370, 300, 0, '#d23c3c', s=0.9)
    s += label(540, 100, '路面白色横向标线', 20)
    return s


@pic('k4c3_yellow_kerb')
def _yk():
    s = rect(0, 0, 640, 360, GRASS) + hroad(60, 260) + rect(0, 260, 640, 40, '#c8c8c8')
    s += rect(0, 250, 640, 7, YEL) + dashes_h(150)
    s += car_top(320, 200, 90, '#d23c3c')
    s += label(320, 340, '路缘石旁的黄色实线', 22)
    return s


@pic('k4c3_white_solid')
def _ws():
    s = rect(0, 0, 640, 360, GRASS) + hroad(60, 300) + rect(0, 60, 640, 5, YEL) + rect(0, 295, 640, 5, WHT)
    s += rect(0, 178, 640, 5, WHT)
    s += car_top(220, 240, 90, '#d23c3c') + car_top(420, 120, 90, '#3b73c4')
    s += label(320, 340, '同方向车道之间为白色实线', 22)
    return s


@pic('k4c3_single_yellow')
def _sy():
    s = rect(0, 0, 640, 360, GRASS) + hroad(80, 280) + rect(0, 177, 640, 6, YEL)
    s += rect(0, 80, 640, 4, WHT) + rect(0, 276, 640, 4, WHT)
    s += car_top(180, 230, 90, '#d23c3c') + truck_top(360, 230, 90) + car_top(520, 130, -90, '#3b73c4')
    s += label(320, 40, '道路中心为单黄实线', 22)
    return s


@pic('k4c3_yield_line')
def _yl():
    s = rect(0, 0, 640, 360, GRASS) + rect(0, 40, 640, 130, ROAD) + rect(240, 170, 160, 190, ROAD)
    s += dashes_h(105, col=YEL, w=5)
    for y in (182, 194):
        s += dashes_h(y, 320, 400, WHT, 5, 14, 10)
    s += poly([(340, 225), (380, 225), (360, 268)], 'none', WHT, 5, 'miter')
    s += rect(317, 170, 6, 190, YEL)
    s += car_top(360, 320, 0, '#d23c3c', s=0.85) + car_top(140, 140, 90, '#3b73c4')
    s += label(520, 300, '支路路口', 22)
    return s


@pic('k4c3_yellow_dash')
def _yd():
    s = rect(0, 0, 640, 360, GRASS) + hroad(80, 280) + rect(0, 80, 640, 4, WHT) + rect(0, 276, 640, 4, WHT)
    s += dashes_h(180, col=YEL, w=6)
    s += car_top(160, 230, 90, '#d23c3c') + truck_top(360, 230, 90)
    s += label(320, 40, '道路中心为黄色虚线，对向无来车', 22)
    return s


@pic('k4c3_white_dash')
def _wd():
    s = rect(0, 0, 640, 360, GRASS) + hroad(60, 300) + rect(0, 60, 640, 5, YEL) + rect(0, 295, 640, 5, WHT)
    s += dashes_h(180)
    s += car_top(200, 240, 90, '#d23c3c') + car_top(480, 120, 90, '#3b73c4')
    s += label(320, 340, '同方向车道之间为白色虚线', 22)
    return s


@pic('k4c3_tourist')
def _tour():
    return sign_guide([('湿地公园', 66), ('2 km', 56)], fill='#7a4a22')


@pic('k4c3_roadworks')
def _works():
    # roadworks signs are orange with black lettering and border
    return sign_guide([('前方施工', 66), ('300 m', 56)], fill='#f08c00', ink=BLK)


def ped_light(col_on):
    b = rect(-34, -74, 68, 148, '#1b1b1b', rx=8)
    b += circle(0, -36, 26, '#ff2a2a' if col_on == 'red' else '#3a2020')
    b += circle(0, 36, 26, '#22dd55' if col_on == 'green' else '#1f3a26')
    return b


def _ped_frame(pl, px):
    s = rect(0, 0, 640, 360, GRASS) + hroad(60, 260) + rect(0, 158, 640, 5, YEL)
    s += zebra_v(60, 260, 300, 380) if False else ''
    x = 300
    while x < 400:
        s += rect(x, 60, 100, 1, ROAD)
        x += 200
    for y in range(66, 256, 22):
        s += rect(296, y, 108, 12, WHT)
    s += rect(420, 60, 5, 200, WHT) if False else ''
    s += car_top(230, 210, 90, '#d23c3c') + rect(270, 162, 5, 96, WHT)
    s += person_top(350, px, '#7b3fa0')
    s += g(560, 120, 0.8, ped_light(pl)) + text(560, 215, '人行横道信号灯', 18, BLK)
    s += signal(110, 30, 'green', 0.7) + text(110, 75, '机动车信号灯', 16, BLK)
    return s


@anim('k4c3_ped_red', [70, 70, 70, 120])
def _ped_red():
    return [_ped_frame('green', 90), _ped_frame('red', 150), _ped_frame('red', 190), _ped_frame('red', 240)]


def _signal_car(on):
    s = rect(0, 0, 640, 360, GRASS) + hroad(80, 280) + rect(0, 80, 640, 4, WHT) + rect(0, 276, 640, 4, WHT)
    s += dashes_h(180, col=YEL, w=6)
    body = (rect(-18, -35, 36, 70, '#d23c3c', rx=8, stroke='#222222', sw=1.5) + rect(-13, -21, 26, 13, '#2b3a4a', rx=3) +
            rect(-13, 18, 26, 9, '#2b3a4a', rx=3))
    lamp = '#ffb300' if on else '#7a5a2a'
    body += circle(-14, -31, 6 if on else 4, lamp) + circle(-14, 31, 6 if on else 4, lamp)
    if on:
        body += circle(-14, -31, 11, 'none', '#ffb300', 2) + circle(-14, 31, 11, 'none', '#ffb300', 2)
    s += g(320, 230, 1.6, body, 90)
    s += label(320, 40, '前车', 22)
    return s


@anim('k4c3_left_signal', [50, 50])
def _left_sig():
    return [_signal_car(True), _signal_car(False)]


# ---------------- chapter 4: courtesy
def _zebra_frame(px):
    s = rect(0, 0, 640, 360, GRASS) + rect(200, 0, 240, 360, ROAD) + rect(317, 0, 6, 110, YEL) + rect(317, 250, 6, 110, YEL)
    for x in range(206, 436, 24):
        s += rect(x, 130, 12, 100, WHT)
    s += rect(323, 244, 117, 6, WHT)
    s += car_top(380, 300, 0, '#d23c3c', s=0.9)
    s += g(px, 180, 1.6, person_top(0, 0, '#7b3fa0'))
    s += line([(px + 22, 180), (px + 52, 180)], '#ffeb3b', 4) + head(px + 62, 180, 0, 14, '#ffeb3b')
    return s


@anim('k4c4_zebra_walk', [60, 60, 60, 60, 100])
def _zw():
    return [_zebra_frame(x) for x in (210, 260, 310, 360, 410)]


# ---------------- chapter 5: weather and difficult roads
def _aqua_frame(x, drift):
    s = rect(0, 0, 640, 360, '#cfd8dc') + rect(0, 200, 640, 160, '#6b7075')
    s += rect(0, 196, 640, 6, WHT)
    s += poly([(220, 300), (520, 300), (560, 340), (180, 340)], '#5b9bd5')
    for i in range(6):
        s += line([(60 + i * 110, 20), (40 + i * 110, 80)], '#90a4ae', 3) + line([(110 + i * 110, 90), (90 + i * 110, 150)], '#90a4ae', 3)
    car = (poly([(-110, 10), (-104, -26), (-60, -34), (-34, -70), (50, -70), (80, -34), (112, -26), (116, 10)], '#d23c3c', '#222222', 2) +
           poly([(-26, -36), (-6, -62), (40, -62), (62, -36)], '#2b3a4a') + circle(-66, 12, 24, '#222222') + circle(70, 12, 24, '#222222'))
    s += g(x, 300 - drift, 1, car + (line([(-100, 40), (-30, 40)], '#bbdefb', 6) + line([(30, 40), (100, 40)], '#bbdefb', 6) if drift else ''), -drift * 0.6)
    s += label(320, 40, '雨天较快驶过积水路面', 22)
    return s


@anim('k4c5_aquaplane', [50, 50, 50, 100])
def _aqua():
    return [_aqua_frame(140, 0), _aqua_frame(260, 0), _aqua_frame(380, 6), _aqua_frame(480, 8)]


# ---------------- chapter 6: emergencies
def _night_frame(lights_on, hazard):
    s = rect(0, 0, 640, 360, '#0d1b2a') + poly([(250, 140), (390, 140), (640, 360), (0, 360)], '#2b2f36')
    s += rect(0, 130, 640, 12, '#1b263b')
    for i in range(5):
        y0 = 150 + i * 45
        w = 4 + i * 3
        s += poly([(320 - w / 2, y0), (320 + w / 2, y0), (320 + w, y0 + 22), (320 - w, y0 + 22)], '#d9c36a' if lights_on else '#4a4630')
    if lights_on:
        s += poly([(120, 360), (260, 150), (380, 150), (520, 360)], '#4d4b35')
        s += poly([(170, 360), (280, 170), (360, 170), (470, 360)], '#77714a')
        for i in range(5):
            y0 = 150 + i * 45
            w = 4 + i * 3
            s += poly([(320 - w / 2, y0), (320 + w / 2, y0), (320 + w, y0 + 22), (320 - w, y0 + 22)], '#f2e08a')
    dash = rect(0, 290, 640, 70, '#111111') + circle(320, 360, 140, '#1a1a1a') + text(320, 340, '前照灯' + ('亮' if lights_on else '突然熄灭'), 22, '#ffcc66')
    s += dash
    if hazard:
        s += poly([(560, 300), (600, 300), (580, 268)], '#ff3b30') + poly([(40, 300), (80, 300), (60, 268)], '#ff3b30')
    return s


@anim('k4c6_headlight_fail', [80, 60, 60, 60])
def _hl():
    return [_night_frame(True, False), _night_frame(False, False), _night_frame(False, True), _night_frame(False, False)]


# ---------------- chapter 7: first aid and dangerous goods
FLAME = ('<path d="M 320 62 C 332 88 356 98 352 132 C 350 150 344 160 338 166 C 342 150 338 138 330 130 '
         'C 332 148 322 160 314 166 C 318 152 312 140 302 134 C 304 148 298 158 292 166 C 282 156 280 140 288 122 '
         'C 296 104 312 92 320 62 Z" fill="#1b1b1b"/>')


def placard(top, bottom, symbol, num, num_y=318, num_size=56):
    s = poly([(320, 15), (485, 180), (320, 345), (155, 180)], bottom, '#1b1b1b', 2)
    if top != bottom:
        s += poly([(320, 15), (485, 180), (155, 180)], top)
    s += poly([(320, 27), (473, 180), (320, 333), (167, 180)], 'none', '#1b1b1b', 3)
    return s + symbol + text(320, num_y, num, num_size, '#1b1b1b')


@pic('k4c7_placard_2')
def _p2():
    return placard('#e0201b', '#e0201b', FLAME + rect(282, 170, 76, 8, '#1b1b1b'), '2')


@pic('k4c7_placard_51')
def _p51():
    sym = g(0, -14, 1, FLAME) + circle(320, 164, 22, '#1b1b1b') + rect(280, 190, 80, 8, '#1b1b1b')
    return placard('#f7d117', '#f7d117', sym, '5.1', num_y=300, num_size=40)


@pic('k4c7_placard_7')
def _p7():
    sym = circle(320, 120, 10, '#1b1b1b')
    for a in (-90, 30, 150):
        pts = [(320 + 18 * math.cos(math.radians(a + d)), 120 + 18 * math.sin(math.radians(a + d))) for d in (-30, 30)]
        pts += [(320 + 62 * math.cos(math.radians(a + d)), 120 + 62 * math.sin(math.radians(a + d))) for d in (30, 15, 0, -15, -30)]
        sym += poly(pts, '#1b1b1b')
    sym += text(320, 236, '放射性', 30, '#1b1b1b')
    return placard('#f7d117', '#ffffff', sym, '7')


def _cpr_frame(down):
    # the rescuer kneels behind the casualty, shoulders straight above the hands, which rest on the
    # centre of the chest (the upper part of the lying body, near the head), not on the belly
    s = rect(0, 0, 640, 360, '#eef3f6') + rect(0, 270, 640, 90, '#b9c4cc')
    hx = 185
    hy = 178 + (18 if down else 0)
    s += line([(hx, hy - 34), (hx + 52, 246)], '#2e3b4e', 26) + line([(hx + 52, 246), (hx + 120, 250)], '#2e3b4e', 22)
    s += rect(110, 226, 420, 44, '#5b7fa6', rx=22) + circle(96, 236, 30, '#f1c7a0')
    chest_y = 226 + (10 if down else 0)
    s += rect(hx - 55, chest_y - 6, 110, 12, '#5b7fa6', rx=6)
    s += line([(hx, hy - 110), (hx, hy)], '#2e3b4e', 26) + rect(hx - 24, hy, 48, chest_y - hy - 6, '#f1c7a0', rx=10)
    s += circle(hx, hy - 130, 26, '#f1c7a0') + rect(hx - 30, hy - 100, 60, 70, '#c0392b', rx=12)
    s += label(450, 60, '按压胸部中央' if down else '放松，胸廓回弹', 24)
    s += line([(290, 110), (290, 170)], '#ffb300', 6) + head(290, 190 if down else 90, 90 if down else -90, 22, '#ffb300')
    return s


@anim('k4c7_cpr_press', [30, 30, 30, 30])
def _cpr():
    return [_cpr_frame(True), _cpr_frame(False), _cpr_frame(True), _cpr_frame(False)]


# ---------------- chapter 2 animation: overtaking
def _overtake_frame(cx, cy, rot, left_on, right_on, tx):
    s = rect(0, 0, 640, 360, GRASS) + hroad(80, 280) + rect(0, 80, 640, 4, WHT) + rect(0, 276, 640, 4, WHT)
    s += dashes_h(180, col=YEL, w=6)
    s += truck_top(tx, 230, 90)
    body = (rect(-18, -35, 36, 70, '#d23c3c', rx=8, stroke='#222222', sw=1.5) + rect(-13, -21, 26, 13, '#2b3a4a', rx=3) +
            rect(-13, 18, 26, 9, '#2b3a4a', rx=3))
    if left_on:
        body += circle(-14, -31, 7, '#ffb300') + circle(-14, 31, 7, '#ffb300')
    if right_on:
        body += circle(14, -31, 7, '#ffb300') + circle(14, 31, 7, '#ffb300')
    s += g(cx, cy, 1, body, rot)
    return s


@anim('k4c2_overtake', [70, 70, 70, 70, 100])
def _ovt():
    return [_overtake_frame(150, 230, 90, True, False, 330),
            _overtake_frame(250, 160, 70, True, False, 340),
            _overtake_frame(420, 130, 90, False, False, 330),
            _overtake_frame(560, 180, 110, False, True, 290),
            _overtake_frame(600, 230, 90, False, False, 270)]
