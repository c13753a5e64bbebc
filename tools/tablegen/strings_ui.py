# Screen texts by string number: number|English|Korean|Japanese|Traditional Chinese|Simplified Chinese
# "d1", "d2", "d3" are replaced by the screen that shows the text. Leading or trailing blanks are
# kept: they separate the text from the number the screen writes next to it.

_TEXT = """
0|Saltline|솔트라인|ソルトライン|鹹水釣線|咸水钓线
1|Sea Fishing|바다 낚시|海釣り|海釣|海钓
2|Touch to start|화면을 터치하세요|タッチしてスタート|輕觸開始|轻触开始
3|Fishing Grounds|낚시터|釣り場|釣場|钓场
4|Entry fee|참가비|参加費|參賽費|参赛费
5|Go fishing|낚시 시작|釣りに出発|出發釣魚|出发钓鱼
6|Settings|설정|設定|設定|设置
7|Nickname|닉네임|ニックネーム|暱稱|昵称
8|Country|국가|国・地域|國家/地區|国家/地区
9|Language|언어|言語|語言|语言
10|Mailbox|우편함|メールボックス|信箱|邮箱
11|Competition prizes and gifts arrive here.|대회 상금과 선물이 이곳으로 도착합니다.|大会の賞金やプレゼントがここに届きます。|比賽獎金與禮物會送到這裡。|比赛奖金与礼物会送到这里。
13|Rankings|랭킹|ランキング|排行榜|排行榜
14|Prize|상금|賞金|獎金|奖金
15|Rank|순위|順位|名次|名次
16|Month|월|月|月份|月份
17|Angler|낚시꾼|釣り人|釣客|钓客
18|Bait|미끼|エサ|魚餌|鱼饵
19|Rig|채비|仕掛け|釣組|钓组
20|My Tackle|내 장비|マイタックル|我的釣具|我的钓具
21|Rods|낚싯대|ロッド|釣竿|钓竿
22|The rod sets your reel speed, line strength and how fast a fish tires.|낚싯대는 릴 속도, 줄의 강도, 물고기를 지치게 하는 힘을 정합니다.|ロッドで巻き上げの速さ、ラインの強さ、魚の弱らせやすさが決まります。|釣竿決定收線速度、釣線強度，以及讓魚疲累的速度。|钓竿决定收线速度、钓线强度，以及让鱼疲累的速度。
23|Line depth|수심|タナ|水深|水深
24|How deep the bait hangs below the float. Bottom fish bite when it reaches the sea floor.|찌 아래로 미끼가 내려가는 깊이입니다. 바닥 고기는 미끼가 바닥에 닿아야 뭅니다.|ウキの下でエサが漂う深さです。底の魚はエサが海底に届くと食いつきます。|魚餌在浮標下方的深度。底棲魚要等餌碰到海底才會咬。|鱼饵在浮漂下方的深度。底栖鱼要等饵碰到海底才会咬。
25|Floats|찌|ウキ|浮標|浮漂
26|A heavier float casts farther; a sensitive one shows every bite.|무거운 찌는 멀리 날아가고, 예민한 찌는 작은 입질도 보여 줍니다.|重いウキほど遠くへ飛び、感度の高いウキは小さなアタリも伝えます。|較重的浮標拋得更遠，靈敏的浮標能顯示每一次咬餌。|较重的浮漂抛得更远，灵敏的浮漂能显示每一次咬饵。
27|Sinkers|봉돌|オモリ|鉛墜|铅坠
28|A heavier sinker takes the bait down faster and holds it against wind and tide.|무거운 봉돌은 미끼를 빨리 내리고 바람과 조류에도 버팁니다.|重いオモリほどエサを早く沈め、風や潮にも流されにくくなります。|較重的鉛墜讓餌下沉更快，也更能抵抗風與潮流。|较重的铅坠让饵下沉更快，也更能抵抗风与潮流。
29|Hooks|바늘|ハリ|魚鉤|鱼钩
30|A dedicated hook lands several fish of its kind at once. The basic hook never runs out.|전용 바늘은 해당 물고기를 한 번에 여러 마리 낚습니다. 기본 바늘은 떨어지지 않습니다.|専用バリは対象の魚を一度に何匹も釣り上げます。基本バリはなくなりません。|專用魚鉤能一次釣起好幾條對應的魚。基本魚鉤永遠用不完。|专用鱼钩能一次钓起好几条对应的鱼。基本鱼钩永远用不完。
31|The fish stole your bait!|물고기가 미끼만 떼어 먹었습니다!|エサだけ取られてしまった！|魚把餌偷吃掉了！|鱼把饵偷吃掉了！
32|The line snapped and the fish got away!|줄이 끊어져 물고기를 놓쳤습니다!|ラインが切れて魚に逃げられた！|釣線斷了，魚跑掉了！|钓线断了，鱼跑掉了！
33|Stop fishing and go back to the lobby?|낚시를 그만두고 로비로 돌아갈까요?|釣りをやめてロビーに戻りますか？|要停止釣魚並返回大廳嗎？|要停止钓鱼并返回大厅吗？
34|Points: |점수: |ポイント：|得分：|得分：
35|Not enough coins.|코인이 부족합니다.|コインが足りません。|金幣不足。|金币不足。
36|OK|확인|はい|確定|确定
37|Cancel|취소|キャンセル|取消|取消
38|OK|확인|決定|確定|确定
39|Close|닫기|閉じる|關閉|关闭
40|Back|뒤로|戻る|返回|返回
41|Back to fishing|낚시로 돌아가기|釣りに戻る|回到釣魚|回到钓鱼
72|Sand|모래|砂地|沙地|沙地
73|Rock|암반|岩礁|岩礁|岩礁
74|Coral|산호|サンゴ|珊瑚|珊瑚
75|Sea grass|해초|藻場|海藻|海藻
186|1st place sushi prize|1위 초밥 상품|1位のお寿司賞品|第1名壽司獎品|第1名寿司奖品
187|2nd place sushi prize|2위 초밥 상품|2位のお寿司賞品|第2名壽司獎品|第2名寿司奖品
272|Time left|남은 시간|残り時間|剩餘時間|剩余时间
273| min|분|分|分鐘|分钟
274|Prize |상금 |賞金 |獎金 |奖金 
275|League|리그|リーグ|聯賽|联赛
276|Top 3|상위 3명|トップ3|前三名|前三名
277|Entrants|참가자|参加者|參賽者|参赛者
278|Sushi prizes|초밥 상품|お寿司賞品|壽司獎品|寿司奖品
280|Competition at d1: you finished at rank d2 and won d3 coins!|d1 대회에서 d2위를 차지해 d3 코인을 받았습니다!|d1の大会でd2位に入賞し、d3コインを獲得しました！|你在d1的比賽中獲得第d2名，贏得d3金幣！|你在d1的比赛中获得第d2名，赢得d3金币！
281|Ranking|랭킹|ランキング|排名|排名
282|Hall of Fame|명예의 전당|殿堂入り|名人堂|名人堂
283|My rank|내 순위|自分の順位|我的名次|我的名次
284|Anglers of the Month|월별 낚시왕|各月のチャンピオン|每月釣魚王|每月钓鱼王
285|Wind|바람|風|風|风
286|Tide|조류|潮|潮流|潮流
287|Snagged on the bottom! The rig is lost.|바닥에 걸렸습니다! 채비를 잃었습니다.|根掛かりした！仕掛けをなくしてしまった。|鉤到海底了！釣組弄丟了。|钩到海底了！钓组弄丢了。
288|Shop|상점|ショップ|商店|商店
289|Buy|구매|購入|購買|购买
291|No bait left. This trip is over.|미끼가 다 떨어졌습니다. 이번 출조는 끝입니다.|エサがなくなった。今回の釣りはここまで。|魚餌用完了，這趟釣魚結束。|鱼饵用完了，这趟钓鱼结束。
292|Your settings have been saved.|설정이 저장되었습니다.|設定を保存しました。|設定已儲存。|设置已保存。
293|Please enter a valid nickname.|사용할 수 있는 닉네임을 입력해 주세요.|使用できるニックネームを入力してください。|請輸入可用的暱稱。|请输入可用的昵称。
294|That nickname is already taken.|이미 사용 중인 닉네임입니다.|そのニックネームはすでに使われています。|這個暱稱已經有人使用。|这个昵称已经有人使用。
295| points|점|ポイント|分|分
298|3rd place sushi prize|3위 초밥 상품|3位のお寿司賞品|第3名壽司獎品|第3名寿司奖品
300|Reward:|보상:|報酬：|獎勵：|奖励：
301| coins|코인|コイン|金幣|金币
302|d1 coins have been refunded to you.|d1 코인이 환불되었습니다.|d1コインが返金されました。|已退還d1金幣給你。|已退还d1金币给你。
305|Buy this item?|이 아이템을 구매할까요?|このアイテムを購入しますか？|要購買這個道具嗎？|要购买这个道具吗？
306|Enter this competition? The entry fee will be charged.|대회에 참가할까요? 참가비가 차감됩니다.|大会に参加しますか？参加費が差し引かれます。|要參加比賽嗎？將扣除參賽費。|要参加比赛吗？将扣除参赛费。
307|Season ends in d1d d2h|시즌 종료까지 d1일 d2시간|シーズン終了まであとd1日d2時間|賽季結束還有d1天d2小時|赛季结束还有d1天d2小时
310|Less than 10 minutes are left in this competition. Enter anyway? The entry fee will be charged.|대회 종료까지 10분도 남지 않았습니다. 그래도 참가할까요? 참가비가 차감됩니다.|大会終了まで残り10分を切っています。それでも参加しますか？参加費が差し引かれます。|比賽剩不到10分鐘。仍要參加嗎？將扣除參賽費。|比赛剩不到10分钟。仍要参加吗？将扣除参赛费。
311|Angler of the Month bonus: d1 coins!|이달의 낚시왕 보너스: d1 코인!|月間チャンピオンボーナス：d1コイン！|月度釣魚王獎勵：d1金幣！|月度钓鱼王奖励：d1金币！
312|Angler of the Year bonus: d1 coins!|올해의 낚시왕 보너스: d1 코인!|年間チャンピオンボーナス：d1コイン！|年度釣魚王獎勵：d1金幣！|年度钓鱼王奖励：d1金币！
313|Surface|수면층|表層|表層|表层
314|Mid-water|중층|中層|中層|中层
315|Bottom|바닥층|底層|底層|底层
316|Depth |수심 |水深 |水深 |水深 
317|Fish Book|물고기 도감|魚図鑑|魚類圖鑑|鱼类图鉴
318|Best|최고 기록|最高記録|最佳紀錄|最佳纪录
319|Pick a fishing ground on the map, then press Go fishing.|지도에서 낚시터를 고른 뒤 낚시 시작을 누르세요.|地図で釣り場を選び、「釣りに出発」を押しましょう。|在地圖上選好釣場，再按「出發釣魚」。|在地图上选好钓场，再按“出发钓鱼”。
320|In My Tackle you change your rod, float, sinker, hook and line depth.|내 장비에서 낚싯대, 찌, 봉돌, 바늘, 수심을 바꿀 수 있습니다.|「マイタックル」でロッド、ウキ、オモリ、ハリ、タナを変更できます。|在「我的釣具」可以更換釣竿、浮標、鉛墜、魚鉤和水深。|在“我的钓具”可以更换钓竿、浮漂、铅坠、鱼钩和水深。
321|Catch new kinds of fish to open new fishing grounds. Good luck!|새로운 물고기를 낚으면 새 낚시터가 열립니다. 행운을 빌어요!|新しい魚を釣ると新しい釣り場が開きます。幸運を祈るよ！|釣到新的魚種就能開放新的釣場。祝你好運！|钓到新的鱼种就能开放新的钓场。祝你好运！
322|Welcome, young angler! I am the old fisherman of this coast. Let me show you around.|어서 오게, 젊은 낚시꾼! 나는 이 바닷가의 늙은 어부라네. 내가 하나씩 알려 주지.|よく来たな、若い釣り人よ！わしはこの浜の老漁師じゃ。いろいろ教えてやろう。|歡迎你，年輕的釣客！我是這片海岸的老漁夫，讓我帶你認識一下。|欢迎你，年轻的钓客！我是这片海岸的老渔夫，让我带你认识一下。
323|Catch d1 kinds of fish to open|물고기 d1종을 낚으면 열립니다|d1種類の魚を釣ると開放|釣到d1種魚即可開放|钓到d1种鱼即可开放
324|Quit the game?|게임을 종료할까요?|ゲームを終了しますか？|要結束遊戲嗎？|要退出游戏吗？
325|Sound|소리|サウンド|音效|音效
326|Vibration|진동|バイブレーション|震動|振动
327|Support|고객 지원|サポート|客服支援|客服支持
328|Share|공유|シェア|分享|分享
329|Share|공유하기|シェアする|分享|分享
330|Rate the game|평가하기|評価する|為遊戲評分|为游戏评分
331|Rod lift|챔질 폭|あおり幅|揚竿幅度|扬竿幅度
332|Tension relief|장력 완화|テンション緩和|張力緩和|张力缓和
333|Line strength|줄 강도|ライン強度|釣線強度|钓线强度
334|Reel speed|릴 속도|巻き上げ速度|收線速度|收线速度
335|Sensitivity|감도|感度|靈敏度|灵敏度
336|Stun power|기절 유도|スタン力|擊暈力|击晕力
337|A nickname cannot contain , : or ;|닉네임에는 , : ; 를 쓸 수 없습니다.|ニックネームに , : ; は使えません。|暱稱不能包含 , : ;|昵称不能包含 , : ;
338|Event landing nets|이벤트 뜰채|イベントのタモ網|活動撈網|活动抄网
339|A gift from the VIP club|VIP 클럽의 선물|VIPクラブからの贈り物|VIP俱樂部的禮物|VIP俱乐部的礼物
342|Welcome to Sandy Cove! Your float is already out. Watch it and wait for a bite.|모래 포구에 온 걸 환영하네! 찌는 벌써 던져 두었지. 찌를 보며 입질을 기다리게.|砂浜の入り江へようこそ！ウキはもう投げてある。ウキを見てアタリを待つんじゃ。|歡迎來到沙灘灣！浮標已經拋出去了，盯著它等魚咬餌吧。|欢迎来到沙滩湾！浮漂已经抛出去了，盯着它等鱼咬饵吧。
343|When the float dives under and the rod button glows, tap it at once. Then hold the reel button to bring the fish in.|찌가 물속으로 쑥 들어가고 챔질 버튼이 빛나면 바로 누르게. 그다음 릴 버튼을 누르고 있으면 물고기를 끌어올 수 있네.|ウキが沈んでアワセボタンが光ったら、すぐに押すんじゃ。それからリールボタンを押し続けて魚を寄せるんじゃ。|浮標一沉下去、揚竿鍵一亮，就馬上按下，然後按住收線鍵把魚拉過來。|浮漂一沉下去、扬竿键一亮，就马上按下，然后按住收线键把鱼拉过来。
353|d|일|日|天|天
354|h|시간|時間|小時|小时
355|Recent Records|최근 기록|最近の記録|最新紀錄|最新纪录
356|Assists|도우미|お手伝い|助手|助手
357|Harbour Kid|항구 꼬마|港の子ども|港口小孩|港口小孩
358|Old Diver|할머니 해녀|年老いた海女|老海女|老海女
359|Fishing Boat Crew|어선 선원|漁船の船員|漁船船員|渔船船员
360|Deep-sea Captain|원양 선장|遠洋の船長|遠洋船長|远洋船长
361|Send out|보내기|送り出す|派出|派出
362|Cancel|취소|キャンセル|取消|取消
363|Finish now|즉시 완료|すぐに完了|立即完成|立即完成
364|Collect|받기|受け取る|領取|领取
365|Tackle|채비|仕掛け|釣具|钓具
366|Landing net|뜰채|タモ網|撈網|抄网
367|Look what I found out there!|이것 좀 보세요, 엄청난 걸 찾았어요!|見てください、すごいものを見つけました！|你看，我找到好東西了！|你看，我找到好东西了！
368|Not bad for a day's work!|오늘 수확이 꽤 좋아요!|今日はなかなかの収穫です！|今天收穫還不錯！|今天收获还不错！
369|Here is what I brought back.|다녀왔어요. 이걸 가져왔어요.|ただいま。これを持って帰りました。|我回來了，這是帶回來的東西。|我回来了，这是带回来的东西。
370|I found some nets washed up on the shore.|해변에 떠밀려 온 뜰채를 주웠어요.|浜に流れ着いたタモ網を拾いました。|我在海邊撿到被沖上岸的撈網。|我在海边捡到被冲上岸的抄网。
371|Incredible! A real treasure from the deep sea!|믿을 수 없어요! 심해의 진짜 보물이에요!|信じられない！深海の本物のお宝です！|太不可思議了！這是深海的真正寶藏！|太不可思议了！这是深海的真正宝藏！
372|Call the helper back? They will return empty-handed.|도우미를 불러들일까요? 아무것도 가져오지 못합니다.|お手伝いを呼び戻しますか？何も持ち帰れません。|要叫助手回來嗎？將不會帶回任何東西。|要叫助手回来吗？将不会带回任何东西。
373|Upgrade|강화|強化|強化|强化
374|The rods are combined. Your rod is stronger now!|낚싯대를 합쳤어요. 이제 더 강해졌어요!|ロッドを合成した。前より強くなったぞ！|釣竿合成完成，現在更強了！|钓竿合成完成，现在更强了！
375|Thanks for sharing|공유 감사 선물|シェアのお礼|分享回饋|分享回馈
376|Welcome gift|환영 선물|ようこそプレゼント|歡迎禮物|欢迎礼物
378|Join the special event? The entry fee will be charged.|특별 이벤트에 참가할까요? 참가비가 차감됩니다.|特別イベントに参加しますか？参加費が差し引かれます。|要參加特別活動嗎？將扣除參賽費。|要参加特别活动吗？将扣除参赛费。
379|You left this competition early. You can enter again in a few minutes.|대회 중에 나가셨기 때문에 몇 분 뒤에 다시 참가할 수 있습니다.|大会の途中で抜けたため、数分間は再参加できません。|你中途離開了比賽，幾分鐘後才能再參加。|你中途离开了比赛，几分钟后才能再参加。
383|Special event at d1: you finished at rank d2 and won d3 coins!|d1 특별 이벤트에서 d2위를 차지해 d3 코인을 받았습니다!|d1の特別イベントでd2位に入賞し、d3コインを獲得しました！|你在d1的特別活動中獲得第d2名，贏得d3金幣！|你在d1的特别活动中获得第d2名，赢得d3金币！
384| x 10,000|만|万|萬|万
385|This competition has just ended.|이 대회는 방금 종료되었습니다.|この大会はたった今終了しました。|這場比賽剛剛結束。|这场比赛刚刚结束。
386|Saltline - a sea-fishing game. Thank you for playing!|솔트라인 - 바다 낚시 게임. 플레이해 주셔서 감사합니다!|ソルトライン - 海釣りゲーム。遊んでくれてありがとう！|鹹水釣線 - 海釣遊戲。感謝你的遊玩！|咸水钓线 - 海钓游戏。感谢你的游玩！
391|Spare rods|여분 낚싯대|予備のロッド|備用釣竿|备用钓竿
392|Back! Collect your reward.|돌아왔어요! 보상을 받으세요.|戻りました！報酬を受け取ってください。|回來了！請領取獎勵。|回来了！请领取奖励。
393|d1 min left|d1분 남음|残りd1分|剩餘d1分鐘|剩余d1分钟
394|Tournament at d1: you finished at rank d2 and won d3 coins!|d1 대회에서 d2위를 차지해 d3 코인을 받았습니다!|d1の大会でd2位に入賞し、d3コインを獲得しました！|你在d1的大賽中獲得第d2名，贏得d3金幣！|你在d1的大赛中获得第d2名，赢得d3金币！
395|Maintenance compensation|점검 보상|メンテナンスのお詫び|維護補償|维护补偿
397|Delete your account and start over? This cannot be undone.|계정을 삭제하고 처음부터 시작할까요? 되돌릴 수 없습니다.|アカウントを削除して最初からやり直しますか？元に戻せません。|要刪除帳號並從頭開始嗎？此操作無法復原。|要删除账号并从头开始吗？此操作无法恢复。
398|VIP|VIP|VIP|VIP|VIP
399|Trophy Charm|대어 부적|大物のお守り|大物護身符|大鱼护身符
400|While it lasts, only fish of grade 28 and above will bite.|효과가 있는 동안 등급 28 이상의 물고기만 입질합니다.|効果が続く間、グレード28以上の魚だけが食いつきます。|效果期間內，只有等級28以上的魚會咬餌。|效果期间内，只有等级28以上的鱼会咬饵。
401|Giant Charm|거대어 부적|巨魚のお守り|巨魚護身符|巨鱼护身符
402|While it lasts, every hooked fish grows up to 10% bigger.|효과가 있는 동안 걸린 물고기가 최대 10% 더 커집니다.|効果が続く間、掛かった魚が最大10%大きくなります。|效果期間內，上鉤的魚最多會大10%。|效果期间内，上钩的鱼最多会大10%。
403|Reset account|계정 초기화|アカウントのリセット|重設帳號|重置账号
404|Expired|만료됨|期限切れ|已到期|已到期
405|7 days|7일|7日|7天|7天
406|My VP code|내 VP 코드|自分のVPコード|我的VP代碼|我的VP代码
407|Enter a friend's VP code: VP packs become cheaper.|친구의 VP 코드를 입력하면 VP 팩이 저렴해집니다.|友だちのVPコードを入力すると、VPパックが安くなります。|輸入好友的VP代碼，VP禮包就會變便宜。|输入好友的VP代码，VP礼包就会变便宜。
408|Your VIP word|나만의 VIP 한마디|あなたのVIPひとこと|你的VIP留言|你的VIP留言
409|Is d1 your friend? Press OK to use this code.|d1 님이 친구인가요? 확인을 누르면 코드가 적용됩니다.|d1さんはお友だちですか？「決定」を押すとコードが適用されます。|d1是你的好友嗎？按確定即可使用此代碼。|d1是你的好友吗？按确定即可使用此代码。
410|No angler has this code.|이 코드를 가진 낚시꾼이 없습니다.|このコードの釣り人は見つかりません。|找不到使用這個代碼的釣客。|找不到使用这个代码的钓客。
411|d1 used your VP code: you received d2 VP!|d1 님이 내 VP 코드를 입력했습니다. d2 VP를 받았습니다!|d1さんがあなたのVPコードを使いました。d2 VPを獲得！|d1使用了你的VP代碼，你獲得d2 VP！|d1使用了你的VP代码，你获得d2 VP！
412|You cannot enter your own code.|자신의 코드는 입력할 수 없습니다.|自分のコードは入力できません。|不能輸入自己的代碼。|不能输入自己的代码。
413|VP are VIP points. Spend them on charms, a VIP word and an announcer.|VP는 VIP 포인트입니다. 부적, VIP 한마디, 아나운서에 사용할 수 있습니다.|VPはVIPポイントです。お守り、VIPひとこと、アナウンサーに使えます。|VP是VIP點數，可用來購買護身符、VIP留言和播報員。|VP是VIP点数，可用来购买护身符、VIP留言和播报员。
414|Buy VP packs with sushi.|초밥으로 VP 팩을 구매하세요.|お寿司でVPパックを購入しましょう。|用壽司購買VP禮包。|用寿司购买VP礼包。
415|Get VP when a friend enters your VP code.|친구가 내 VP 코드를 입력하면 VP를 받습니다.|友だちがあなたのVPコードを入力するとVPがもらえます。|好友輸入你的VP代碼時，你就能獲得VP。|好友输入你的VP代码时，你就能获得VP。
416|Win sushi in competitions and turn it into VP.|대회에서 초밥을 받아 VP로 바꾸세요.|大会でお寿司を獲得してVPに交換しましょう。|在比賽中贏得壽司，再換成VP。|在比赛中赢得寿司，再换成VP。
417|Reroll (10 VP)|다시 뽑기 (10 VP)|引き直し（10 VP）|重新抽選（10 VP）|重新抽选（10 VP）
418|Angler of the Year|올해의 낚시왕|年間チャンピオン|年度釣魚王|年度钓鱼王
419|Choose your announcer|아나운서를 고르세요|アナウンサーを選んでください|選擇你的播報員|选择你的播报员
420|Enter a colour as six hex digits, for example FFC600.|색상을 16진수 여섯 자리로 입력하세요. 예: FFC600|色を16進数6桁で入力してください。例：FFC600|請以六位十六進位數字輸入顏色，例如 FFC600。|请以六位十六进制数字输入颜色，例如 FFC600。
421|Your announcer presents your big catches to every angler.|아나운서가 나의 대어 소식을 모든 낚시꾼에게 알립니다.|アナウンサーがあなたの大物を全員に知らせます。|播報員會向所有釣客宣布你的大魚。|播报员会向所有钓客宣布你的大鱼。
422|Buying...|구매 중...|購入中…|購買中…|购买中…
423|Check code|코드 확인|コードを確認|查詢代碼|查询代码
424|This account has been suspended. Reason: d1|이 계정은 이용이 정지되었습니다. 사유: d1|このアカウントは利用停止中です。理由：d1|此帳號已被停權。原因：d1|此账号已被停用。原因：d1
425|No prizes won this month yet. Win a competition to top the board!|이번 달에는 아직 상금을 받은 낚시꾼이 없습니다. 대회에서 우승해 1위에 오르세요!|今月はまだ誰も賞金を獲得していません。大会で勝って1位を目指そう！|本月還沒有人贏得獎金。參加比賽，登上榜首吧！|本月还没有人赢得奖金。参加比赛，登上榜首吧！
426|No Angler of the Month in this year yet.|이 해에는 아직 월별 낚시왕이 없습니다.|この年の月間チャンピオンはまだいません。|這一年還沒有每月釣魚王。|这一年还没有每月钓鱼王。
427|Your mailbox is empty.|우편함이 비어 있습니다.|メールボックスは空です。|信箱是空的。|邮箱是空的。
428|No records yet. Land a big fish and it will show here!|아직 기록이 없습니다. 대어를 낚으면 여기에 표시됩니다!|まだ記録がありません。大物を釣るとここに表示されます！|還沒有紀錄。釣到大魚就會顯示在這裡！|还没有记录。钓到大鱼就会显示在这里！
429|Ranked by this month's prizes (top 50)|이번 달 상금 순위 (상위 50명)|今月の賞金で順位（上位50人）|依本月獎金排名（前50名）|按本月奖金排名（前50名）
430|Fish in these waters|이곳의 물고기|この海の魚|這片海域的魚|这片海域的鱼
431|Each bar shows how many of that fish are left; it falls as anglers catch them. MAX: none caught yet.|막대는 남아 있는 물고기의 양입니다. 잡힐수록 줄어듭니다. MAX: 아직 아무도 잡지 않음.|バーはその魚の残りの数です。釣られるほど減ります。MAX：まだ誰も釣っていません。|長條表示該魚剩下的數量，被釣走越多就越短。MAX：還沒有人釣到。|长条表示该鱼剩下的数量，被钓走越多就越短。MAX：还没有人钓到。
432|d1 h d2 min|d1시간 d2분|d1時間d2分|d1小時d2分鐘|d1小时d2分钟
433|No one has entered yet. Be the first!|아직 참가자가 없습니다. 첫 참가자가 되어 보세요!|まだ参加者はいません。一番乗りしよう！|還沒有人參賽，搶先成為第一位吧！|还没有人参赛，抢先成为第一位吧！
434|Buy d1 for d2 coins?|d1을(를) d2코인에 구매할까요?|d1をd2コインで購入しますか？|要花d2金幣購買d1嗎？|要花d2金币购买d1吗？
435|You bought d1!|d1을(를) 구매했습니다!|d1を購入しました！|已購買d1！|已购买d1！
436|Equip|장착|装備する|裝備|装备
437|Buoyancy|부력|浮力|浮力|浮力
438|Weight|무게|重さ|重量|重量
439|Tide drift|조류 영향|潮の影響|潮流影響|潮流影响
440|Sea detail|바다 표현|海の描写|海面細節|海面细节
441|Low|낮음|低|低|低
442|Medium|보통|中|中|中
443|High|높음|高|高|高
444|Trip result|낚시 결과|釣果|釣魚成果|钓鱼成果
445|Beginner course|초보자 코스|初心者コース|新手課程|新手课程
446|Catch 1 kind of fish to open|물고기 1종을 낚으면 열립니다|1種類の魚を釣ると開放|釣到1種魚即可開放|钓到1种鱼即可开放
447|d1 pcs|d1개|d1個|d1個|d1个
448|Fish on!|걸었다!|ヒット！|魚上鉤了！|鱼上钩了！
449|The fish threw the hook: the line went slack!|물고기가 바늘을 털어 냈습니다. 줄이 느슨해졌어요!|魚にハリを外された！糸がたるんでしまった。|魚甩掉了魚鉤，釣線鬆掉了！|鱼甩掉了鱼钩，钓线松掉了！
450|Snap|끊어짐|切れる|斷線|断线
451|Risky|위험|注意|危險|危险
452|Safe|안전|安全|安全|安全
453|Slack|느슨|たるみ|鬆弛|松弛
454|New species!|새로운 어종!|新しい魚！|新魚種！|新鱼种！
455|New personal best!|개인 최고 기록!|自己ベスト更新！|個人最佳紀錄！|个人最佳纪录！
456|No messages yet. Say hello to the anglers on this ground!|아직 메시지가 없습니다. 이 낚시터의 낚시꾼들에게 인사해 보세요!|まだメッセージはありません。この釣り場の仲間にあいさつしよう！|還沒有訊息。跟這個釣場的釣友打聲招呼吧！|还没有消息。跟这个钓场的钓友打声招呼吧！
457|Write a message|메시지 입력|メッセージを入力|輸入訊息|输入消息
"""


def _parse(text):
    rows = {}
    for line in text.strip("\n").split("\n"):
        parts = line.split("|")
        if len(parts) != 6:
            raise SystemExit(f"strings_ui: expected 6 fields in: {line}")
        number = int(parts[0])
        if number in rows:
            raise SystemExit(f"strings_ui: string {number} twice")
        rows[number] = tuple(parts[1:])
    return rows


UI = _parse(_TEXT)
