# The old fisherman's words: lobby tips (tutorial type 1, shown at random on the beginner
# ground's lobby page) and the fishing lessons (type 2, shown in this order on the beginner
# ground). Each entry: speaker picture ("none" = ui/grandpa), then
# English|Korean|Japanese|Traditional Chinese|Simplified Chinese.
# Habitat tips for the fish are made from the fish table, so they always match it.

from fish import FISH, COMPETITION_FISH

_TIPS = """
none|Each ground needs a number of species in your fish book before it opens.|낚시터마다 도감에 일정 수의 물고기가 있어야 열린다네.|釣り場ごとに、図鑑に一定数の魚がそろうと開放されるぞ。|每個釣場都要圖鑑裡收集到一定數量的魚種才會開放。|每个钓场都要图鉴里收集到一定数量的鱼种才会开放。
none|Deeper grounds hold bigger fish. Look at the depth under the ground's name.|깊은 낚시터일수록 큰 물고기가 산다네. 낚시터 이름 아래 수심을 보게.|深い釣り場ほど大物がいる。釣り場名の下の水深を見るんじゃ。|越深的釣場，魚越大。看看釣場名稱下方的水深。|越深的钓场，鱼越大。看看钓场名称下方的水深。
ui/grandpa_smile|Every trip starts with five baits. Make each one count!|출조마다 미끼는 다섯 개라네. 하나하나 소중히 쓰게!|一回の釣りでエサは五つ。一つ一つを大事にな！|每趟出釣只有五個魚餌，每一個都要好好把握！|每趟出钓只有五个鱼饵，每一个都要好好把握！
none|Points are coins: the bigger and rarer the fish, the more you earn.|점수가 곧 코인이라네. 크고 귀한 물고기일수록 많이 번다네.|ポイントはそのままコインになる。大きくて珍しい魚ほど稼げるぞ。|得分就是金幣，魚越大越稀有，賺得越多。|得分就是金币，鱼越大越稀有，赚得越多。
none|Bottom fish only bite when the bait touches the sea floor. Set the line depth deeper than the water.|바닥 고기는 미끼가 바닥에 닿아야 문다네. 수심을 물 깊이보다 깊게 맞춰 보게.|底の魚はエサが海底に着いてこそ食う。タナを水深より深く合わせてみるんじゃ。|底棲魚要等餌碰到海底才會咬。把水深設得比海深更深試試。|底栖鱼要等饵碰到海底才会咬。把水深设得比海深更深试试。
none|Mid-water fish like the bait hanging above the bottom. Set a shallow line depth for them.|중층 고기는 바닥 위에 떠 있는 미끼를 좋아하지. 수심을 얕게 맞춰 보게.|中層の魚は底より上を漂うエサが好きじゃ。タナを浅めにしてみるんじゃ。|中層魚喜歡漂在海底上方的餌，把水深設淺一點吧。|中层鱼喜欢漂在海底上方的饵，把水深设浅一点吧。
none|A far cast lands bigger fish. A heavy float and a long rod throw the farthest.|멀리 던질수록 큰 물고기가 걸린다네. 무거운 찌와 긴 낚싯대가 가장 멀리 날아가지.|遠投するほど大物が掛かる。重いウキと長いロッドが一番よく飛ぶぞ。|拋得越遠，釣到的魚越大。重浮標配長竿拋得最遠。|抛得越远，钓到的鱼越大。重浮漂配长竿抛得最远。
none|Strong wind shortens your cast and blows slack into the line.|바람이 세면 멀리 못 던지고 줄이 늘어진다네.|風が強いと飛距離が落ち、糸ふけも出るぞ。|風大時拋不遠，釣線也會變鬆。|风大时抛不远，钓线也会变松。
none|A heavier sinker fights the wind and takes the bait down faster.|무거운 봉돌은 바람을 이기고 미끼를 빨리 내려 준다네.|重いオモリは風に負けず、エサを早く沈めてくれる。|重鉛墜能對抗風，讓餌更快下沉。|重铅坠能对抗风，让饵更快下沉。
none|A sinker heavier than the float's buoyancy drags the bait below your set depth.|찌의 부력보다 무거운 봉돌은 미끼를 정한 수심보다 깊이 끌어내린다네.|ウキの浮力より重いオモリは、エサを設定したタナより深く引き込むぞ。|比浮標浮力還重的鉛墜，會把餌拖到設定水深以下。|比浮漂浮力还重的铅坠，会把饵拖到设定水深以下。
none|Rocks, coral and sea grass can snag your rig on the bottom. Sand never does.|암반, 산호, 해초 바닥에는 채비가 걸릴 수 있지. 모래 바닥은 걸리지 않는다네.|岩礁やサンゴや藻場では根掛かりすることがある。砂地なら心配ない。|岩礁、珊瑚和海藻底都可能鉤底，沙地則不會。|岩礁、珊瑚和海藻底都可能钩底，沙地则不会。
ui/grandpa_smile|Some fish feed at night. The moon hours bring them out.|밤에 먹이를 찾는 물고기도 있다네. 달이 뜨는 시간에 나오지.|夜にエサを探す魚もいる。月の出る時間に出てくるんじゃ。|有些魚在夜裡覓食，月亮出來時就會現身。|有些鱼在夜里觅食，月亮出来时就会现身。
none|When only one or two baits are left, rare fish come closer.|미끼가 한두 개만 남으면 귀한 물고기가 다가온다네.|エサが残り一つ二つになると、珍しい魚が寄ってくる。|只剩一兩個魚餌時，稀有的魚會靠過來。|只剩一两个鱼饵时，稀有的鱼会靠过来。
none|A dedicated hook can land two, three or even four fish of its kind at once.|전용 바늘이면 그 물고기를 두세 마리, 많게는 네 마리까지 한 번에 낚는다네.|専用バリなら、その魚を一度に二匹、三匹、多ければ四匹も釣り上げるぞ。|用專用魚鉤，一次能釣起兩三條，甚至四條同種魚。|用专用鱼钩，一次能钓起两三条，甚至四条同种鱼。
none|Keep the bait in the last metre above your set depth: fish bite bigger there.|미끼를 정한 수심 바로 위 1미터 안에 두게. 거기서 문 물고기가 더 크다네.|エサはタナのすぐ上の1メートルに置くんじゃ。そこで食う魚は大きいぞ。|把餌停在設定水深上方最後一公尺內，那裡咬餌的魚更大。|把饵停在设定水深上方最后一米内，那里咬饵的鱼更大。
none|Competitions pay the top three. Enter late and the fish you land count bigger.|대회는 상위 3명에게 상금을 준다네. 끝날 무렵 낚은 물고기가 더 크게 잡히지.|大会は上位三人に賞金が出る。終盤に釣った魚ほど大きくなるぞ。|比賽前三名有獎金。越接近尾聲釣到的魚越大。|比赛前三名有奖金。越接近尾声钓到的鱼越大。
none|Each competition names a target fish. Equip its dedicated hook to score big.|대회마다 목표 물고기가 있다네. 그 전용 바늘을 달면 점수가 크게 오르지.|大会ごとに狙いの魚が決まっている。専用バリを付ければ大きく稼げるぞ。|每場比賽都有目標魚，裝上專用魚鉤就能大量得分。|每场比赛都有目标鱼，装上专用鱼钩就能大量得分。
none|Send a helper out from the Assists screen. They come back with coins, nets or tackle.|도우미 화면에서 도우미를 보내 보게. 코인이나 뜰채, 채비를 가져온다네.|お手伝い画面から手伝いを送り出そう。コインやタモ網、仕掛けを持ち帰ってくるぞ。|在助手畫面派出助手，他們會帶回金幣、撈網或釣具。|在助手界面派出助手，他们会带回金币、抄网或钓具。
none|Two copies of a rod can be combined into one stronger rod in the Rig screen.|같은 낚싯대가 두 자루면 채비 화면에서 합쳐 더 강하게 만들 수 있지.|同じロッドが二本あれば、仕掛け画面で合成して強くできる。|有兩支相同的釣竿，就能在釣組畫面合成為更強的一支。|有两支相同的钓竿，就能在钓组界面合成为更强的一支。
ui/grandpa_smile|The boat sails to the open sea now and then. Catch ten species to go aboard.|배는 가끔 먼바다로 나간다네. 물고기 열 종을 낚으면 탈 수 있지.|船はときどき沖へ出る。十種類の魚を釣れば乗せてやろう。|船偶爾會開往外海，釣到十種魚就能上船。|船偶尔会开往外海，钓到十种鱼就能上船。
"""

_LESSONS = """
none|See the depth number? That is your bait sinking toward the depth you set.|수심 숫자가 보이나? 미끼가 정한 수심까지 가라앉는 중이라네.|水深の数字が見えるか？エサが設定したタナまで沈んでいるところじゃ。|看到水深數字了嗎？那是魚餌正沉向你設定的深度。|看到水深数字了吗？那是鱼饵正沉向你设定的深度。
none|The number with a plus sign is the slack in your line. Keep it small, or you cannot set the hook.|+ 표시가 붙은 숫자는 늘어진 줄의 길이라네. 짧게 유지해야 바늘을 걸 수 있지.|＋の付いた数字は糸ふけの長さじゃ。短く保たんとハリが掛からんぞ。|帶加號的數字是釣線的鬆弛長度，要保持短，才能讓魚上鉤。|带加号的数字是钓线的松弛长度，要保持短，才能让鱼上钩。
ui/grandpa_point|Tap the rod button to take up slack. Once the bait reaches its depth the reel helps by itself.|챔질 버튼을 누르면 늘어진 줄을 걷어 낸다네. 미끼가 수심에 닿으면 릴이 알아서 감아 주지.|アワセボタンを押せば糸ふけを取れる。エサがタナに届けばリールが勝手に巻いてくれる。|按揚竿鍵可以收緊鬆線。魚餌到達水深後，捲線器會自動幫忙收線。|按扬竿键可以收紧松线。鱼饵到达水深后，卷线器会自动帮忙收线。
none|Watch the float. When a fish bites, it dives under the water.|찌를 잘 보게. 물고기가 물면 찌가 물속으로 들어간다네.|ウキをよく見るんじゃ。魚が食えばウキが水中に沈む。|盯緊浮標，魚咬餌時它會沉進水裡。|盯紧浮漂，鱼咬饵时它会沉进水里。
ui/grandpa_point|When the float goes under, tap the rod button at once. You have less than a second!|찌가 들어가면 바로 챔질 버튼을 누르게. 1초도 안 남았다네!|ウキが沈んだらすぐアワセボタンじゃ。一秒もないぞ！|浮標一沉就立刻按揚竿鍵，你只有不到一秒！|浮漂一沉就立刻按扬竿键，你只有不到一秒！
none|A lightning-fast strike stuns the fish for a moment. Reel hard while it is stunned.|번개같이 챔질하면 물고기가 잠시 기절한다네. 기절했을 때 힘껏 감게.|電光石火のアワセなら魚が一瞬気絶する。その間に一気に巻くんじゃ。|閃電般的揚竿能讓魚短暫昏厥，趁這時用力收線。|闪电般的扬竿能让鱼短暂昏厥，趁这时用力收线。
ui/grandpa_point|Hold the reel button to pull the fish in, and keep an eye on the tension gauge.|릴 버튼을 누르고 있으면 물고기를 끌어온다네. 장력 게이지를 잘 보게.|リールボタンを押し続けて魚を寄せるんじゃ。テンションゲージから目を離すな。|按住收線鍵把魚拉近，同時注意張力表。|按住收线键把鱼拉近，同时注意张力表。
none|Keep the tension gauge green. Red near the top means the line may snap: let go of the reel.|장력 게이지는 초록으로 유지하게. 위쪽에서 빨강이면 줄이 끊어질 수 있으니 릴에서 손을 떼게.|テンションゲージは緑に保つんじゃ。上のほうで赤なら糸が切れる合図、リールから手を離せ。|讓張力表保持綠色。靠上方變紅就可能斷線，趕快放開收線鍵。|让张力表保持绿色。靠上方变红就可能断线，赶快放开收线键。
none|Red near the bottom means the line is going slack: reel a little, or the fish shakes the hook.|아래쪽에서 빨강이면 줄이 느슨해진 거라네. 조금 감아 주지 않으면 물고기가 바늘을 털어 낸다네.|下のほうで赤なら糸がたるんでおる。少し巻かんと魚がハリを外してしまうぞ。|靠下方變紅表示釣線快鬆了，稍微收一下線，否則魚會甩掉魚鉤。|靠下方变红表示钓线快松了，稍微收一下线，否则鱼会甩掉鱼钩。
none|Stop reeling and the rod rises and the tension falls. Hold it up a few seconds and the fish tires, but reel again before the gauge runs low, or the fish throws the hook.|릴을 멈추면 낚싯대가 올라가고 장력이 줄어든다네. 몇 초 세우고 버티면 물고기가 지치지만, 게이지가 바닥나기 전에 다시 감게. 안 그러면 바늘을 털어 낸다네.|巻くのをやめると竿が立ち、テンションが下がる。数秒立てて耐えれば魚は弱るが、ゲージが尽きる前にまた巻くんじゃ。さもないとハリを外されるぞ。|停止收線，釣竿會揚起，張力隨之下降。舉竿撐幾秒魚就會累，但要在張力表見底前再收線，否則魚會甩掉魚鉤。|停止收线，钓竿会扬起，张力随之下降。举竿撑几秒鱼就会累，但要在张力表见底前再收线，否则鱼会甩掉鱼钩。
none|Big fish fight hardest close to you. Stay calm and keep the tension in the middle.|큰 물고기는 가까이 올수록 더 세게 버틴다네. 침착하게 장력을 가운데로 유지하게.|大物は足元でこそ一番暴れる。落ち着いてテンションを真ん中に保つんじゃ。|大魚越靠近越會拚命掙扎，冷靜地把張力維持在中間。|大鱼越靠近越会拼命挣扎，冷静地把张力维持在中间。
ui/grandpa_point|Have a landing net? Once the fish is within 12 m, tap the net to land it at once.|뜰채가 있나? 물고기가 12미터 안에 들어오면 뜰채를 눌러 바로 건져 올리게.|タモ網はあるか？魚が12メートル以内に来たら、網を押してすぐ取り込むんじゃ。|有撈網嗎？魚進到12公尺內時，按撈網就能立刻撈上來。|有抄网吗？鱼进到12米内时，按抄网就能立刻捞上来。
none|Let a bite pass and the next fish may be bigger. Let too many pass and your bait is stolen.|입질을 흘려보내면 다음 물고기가 더 클 수 있지. 너무 많이 흘려보내면 미끼를 뺏긴다네.|アタリを見送れば次の魚は大きいかもしれん。だが見送りすぎるとエサを取られるぞ。|放過一次咬餌，下一條可能更大；放過太多次，餌就會被偷吃。|放过一次咬饵，下一条可能更大；放过太多次，饵就会被偷吃。
ui/grandpa_smile|Well done! Every fish you land fills your fish book and your purse. Off you go!|잘했네! 낚은 물고기는 도감도 채우고 주머니도 채워 준다네. 이제 마음껏 낚아 보게!|よくやった！釣った魚は図鑑も財布も満たしてくれる。さあ、存分に釣るがいい！|做得好！釣到的每條魚都會填滿圖鑑和錢包。去盡情釣吧！|做得好！钓到的每条鱼都会填满图鉴和钱包。去尽情钓吧！
"""

_BOTTOMS = {
    "S": ("sand", "모래", "砂地", "沙地", "沙地"),
    "R": ("rock", "암반", "岩礁", "岩礁", "岩礁"),
    "C": ("coral", "산호", "サンゴ", "珊瑚", "珊瑚"),
    "G": ("sea grass", "해초", "藻場", "海藻", "海藻"),
}


def _parse(text):
    out = []
    for line in text.strip("\n").split("\n"):
        parts = line.split("|")
        if len(parts) != 6:
            raise SystemExit(f"strings_tips: expected 6 fields in: {line}")
        out.append((parts[0], tuple(parts[1:])))
    return out


def _join_en(words):
    return words[0] if len(words) == 1 else ", ".join(words[:-1]) + " or " + words[-1]


def habitat_tip(row):
    """The fisherman's note on where one fish bites, in five languages, from its table row."""
    key, en, ko, ja, tw, cn, lmin, lmax, layer, dist, night, dmin, dmax, bottoms = FISH[row][:14]
    kinds = [_BOTTOMS[k] for k in "SRCG" if k in bottoms]
    if layer == 3:
        t_en = f"{en}: bites near the bottom at {dmin} to {dmax} m, over {_join_en([k[0] for k in kinds])}."
        t_ko = f"[{ko}] 수심 {dmin}~{dmax}m 바닥층, {'·'.join(k[1] for k in kinds)} 바닥에서 잘 문다네."
        t_ja = f"【{ja}】水深{dmin}〜{dmax}mの底層、{'・'.join(k[2] for k in kinds)}でよく食うぞ。"
        t_tw = f"【{tw}】常在水深{dmin}～{dmax}公尺的底層、{'、'.join(k[3] for k in kinds)}海底咬餌。"
        t_cn = f"【{cn}】常在水深{dmin}～{dmax}米的底层、{'、'.join(k[4] for k in kinds)}海底咬饵。"
    else:
        t_en = f"{en}: bites in mid-water at {dmin} to {dmax} m."
        t_ko = f"[{ko}] 수심 {dmin}~{dmax}m 중층에서 잘 문다네."
        t_ja = f"【{ja}】水深{dmin}〜{dmax}mの中層でよく食うぞ。"
        t_tw = f"【{tw}】常在水深{dmin}～{dmax}公尺的中層咬餌。"
        t_cn = f"【{cn}】常在水深{dmin}～{dmax}米的中层咬饵。"
    if night:
        t_en += " Best at night."
        t_ko += " 특히 밤에 잘 낚인다네."
        t_ja += "夜がねらい目じゃ。"
        t_tw += "夜晚最好釣。"
        t_cn += "夜晚最好钓。"
    return ("none", (t_en, t_ko, t_ja, t_tw, t_cn))


def lobby_tips(count):
    """The handwritten tips, then habitat notes (competition fish first) up to `count` rows."""
    tips = _parse(_TIPS)
    order = COMPETITION_FISH + [r for r in range(len(FISH)) if r not in COMPETITION_FISH]
    for row in order:
        if len(tips) >= count:
            break
        tips.append(habitat_tip(row))
    return tips


LESSONS = _parse(_LESSONS)
