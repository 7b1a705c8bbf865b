// The constant rows of the loading blocks 載入字庫L to 載入字庫W: rows 6000 to 12799, the characters of 13 to 30
// strokes, the tail of characters of the 言 radical, and the placeholder row "1". Each run is a stretch of
// consecutive rows with one stroke count and one element (no element for the placeholder), its characters ten to a
// line, written as UTF-16 code units so that no tool can fold them into another form; row 6288 holds U+55C0, which
// stays apart from the compatibility ideograph U+FA0D of row 5865. Row 12724 is left unwritten.
#include "dictionary/builtin_runs.h"

namespace tk {
namespace {

using enum Element;

// A run holds its first row, the stroke count, the element and the characters; a character's row
// is the first row plus its place in the text. So 嗜 has row 6000, and U+55C0, tenth in the run
// that starts at 6279, has row 6279 + 9 = 6288. This works because each escape here is one UTF-16
// unit; a character above U+FFFF would take two and push those behind it along. Adjacent literals
// join into one string, so where a line breaks means nothing. The characters after the slashes are
// for the reader only: change them together with the escapes.
constexpr BuiltInRun kBlockL[] = {
    // rows 6000–6278
    {6000, 13, Metal,
     u"\u55DC\u55BF\u55DB\u55CD\u55E9\u55C6\u5863\u584D\u5859\u585E"  // 嗜喿嗛嗍嗩嗆塣塍塙塞
     u"\u5864\u5852\u5851\u5AB7\u5AB0\u5AB6\u5AB8\u5A90\u5AC0\u5ACC"  // 塤塒塑媷媰媶媸媐嫀嫌
     u"\u5AC2\u5ACA\u5AB3\u5B73\u5C1F\u5D6F\u5D69\u5D6B\u5D4A\u5D62"  // 嫂嫊媳孳尟嵯嵩嵫嵊嵢
     u"\u5EC8\u5ECB\u5F12\u5FAF\u6112\u6103\u60FE\u60F7\u6118\u60FB"  // 廈廋弒徯愒愃惾惷愘惻
     u"\u6116\u60F9\u60F3\u60FA\u6100\u611C\u6106\u610B\u6101\u60F8"  // 愖惹想惺愀愜愆愋愁惸
     u"\u6220\u63CC\u63CD\u63F1\u63C9\u63D7\u63D3\u63CE\u63F2\u6376"  // 戠揌揍揱揉揗揓揎揲捶
     u"\u63D2\u63DF\u63F5\u63E8\u63F0\u63F3\u63DD\u63E3\u65B0\u65D3"  // 插揟揵揨揰揳揝揣新旓
     u"\u6687\u6684\u6699\u697A\u6939\u693D\u6966\u6952\u6965\u68F0"  // 暇暄暙楺椹椽楦楒楥棰
     u"\u6948\u695A\u6978\u696F\u693F\u6971\u6954\u6949\u6B47\u6B42"  // 楈楚楸楯椿楱楔楉歇歂
     u"\u6B46\u6B43\u6B72\u6BF8\u6E3D\u6E79\u6E2C\u6E58\u6E5E\u6E03"  // 歆歃歲毸渽湹測湘湞渃
     u"\u6E46\u6E4A\u6E64\u6E77\u6E47\u6E20\u6E41\u6E3B\u6E5C\u6E2B"  // 湆湊湤湷湇渠湁渻湜渫
     u"\u6E51\u6E68\u6E32\u6E66\u7161\u7162\u7141\u714B\u716A\u715E"  // 湑湨渲湦煡煢煁煋煪煞
     u"\u7199\u7166\u7163\u7158\u7323\u7329\u7421\u7434\u742E\u7429"  // 熙煦煣煘猣猩琡琴琮琩
     u"\u742A\u7424\u7426\u741B\u7577\u75F4\u75F8\u7601\u7699\u76B5"  // 琪琤琦琛畷痴痸瘁皙皵
     u"\u776C\u7762\u7752\u775F\u77E0\u7879\u788E\u7883\u7895\u788F"  // 睬睢睒睟矠硹碎碃碕碏
     u"\u7880\u797A\u797D\u79BD\u7A13\u7A14\u7A20\u7AA3\u7AA2\u7B6D"  // 碀祺祽禽稓稔稠窣窢筭
     u"\u7B71\u7B70\u7B72\u7B6E\u7CAF\u7CB2\u7D85\u7D8C\u7D83\u7D80"  // 筱筰筲筮粯粲綅綌綃綀
     u"\u7D7A\u7D8F\u7D7F\u7FA5\u7FA8\u7FA7\u7FA4\u7FDC\u7FDB\u8021"  // 絺綏絿羥羨羧群翜翛耡
     u"\u8056\u8086\u8125\u811E\u8123\u8124\u8119\u8129\u812D\u81F9"  // 聖肆脥脞脣脤脙脩脭臹
     u"\u821D\u8244\u837D\u838E\u839D\u837F\u838F\u83A6\u8375\u837E"  // 舝艄荽莎莝荿莏莦荵荾
     u"\u8398\u83A7\u8395\u8390\u8383\u8397\u83A5\u838D\u86F5\u86F7"  // 莘莧莕莐莃莗莥莍蛵蛷
     u"\u8700\u870D\u8703\u8706\u8701\u86F8\u88CB\u88D8\u88D9\u88D6"  // 蜀蜍蜃蜆蜁蛸裋裘裙裖
     u"\u88DE\u88DF\u88CE\u89E0\u8C66\u8CCA\u8CC7\u8CC3\u8D68\u8D69"  // 裞裟裎觠豦賊資賃赨赩
     u"\u8D8E\u8D91\u8D90\u8D8D\u8DE7\u8DE3\u8DEB\u8DEE\u8DF4\u8DE6"  // 趎趑趐趍跧跣跫跮跴跦
     u"\u8F09\u8EFE\u8F07\u8F01\u9001\u8FFF\u90C7\u90CB\u90BF\u916C"  // 載軾輇輁送迿郇郋邿酬
     u"\u9254\u9230\u9283\u924E\u922D\u9265\u9257\u9249\u9270\u9253"  // 鉔鈰銃鉎鈭鉥鉗鉉鉰鉓
     u"\u925B\u9250\u924F\u9639\u963C\u963B\u96CC\u9778\u9774\u9772"  // 鉛鉐鉏阹阼阻雌靸靴靲
     u"\u980C\u980E\u980A\u98AC\u98EA\u98ED\u99B4\u99B3\u9F20"},      // 頌頎頊颬飪飭馴馳鼠
    // rows 6279–6485
    {6279, 13, Water,
     u"\u50C4\u50C8\u50B0\u527B\u527D\u52DF\u532F\u55CA\u55E8\u55C0"  // 僄僈傰剻剽募匯嗊嗨嗀
     u"\u55D0\u55D9\u55E5\u55CE\u55C3\u5853\u585D\u5ABA\u5AB2\u5ABD"  // 嗐嗙嗥嗎嗃塓塝媺媲媽
     u"\u5AC7\u5ABB\u5E4C\u5E4B\u5E4E\u5EC6\u5EC5\u5F59\u5FAC\u610A"  // 嫇媻幌幋幎廆廅彙徬愊
     u"\u610D\u6110\u60F6\u60FC\u610E\u63D8\u63CA\u63F9\u63EE\u63CF"  // 愍愐惶惼愎揘揊揹揮描
     u"\u63DB\u63D9\u63C8\u649D\u6452\u656F\u6592\u668B\u668D\u6689"  // 換揙揈撝摒敯斒暋暍暉
     u"\u668A\u6703\u694E\u6953\u6958\u6944\u6945\u6963\u6941\u6969"  // 暊會楎楓楘楄楅楣楁楩
     u"\u6959\u697B\u695C\u6BC0\u6BFC\u6BF7\u6E39\u6E44\u6E5F\u6E71"  // 楙楻楜毀毼毷渹湄湟湱
     u"\u6E19\u6E22\u6E43\u6E24\u6E3C\u6E33\u6E3A\u6E31\u6E63\u6E53"  // 渙渢湃渤渼渳渺渱湣湓
     u"\u6E35\u6E3E\u6E4E\u6E62\u6E56\u7169\u7165\u7172\u7164\u7178"  // 渵渾湎湢湖煩煥煲煤煸
     u"\u7142\u7147\u715D\u714C\u728E\u7322\u7326\u7332\u7335\u7334"  // 煂煇煝煌犎猢猦猲猵猴
     u"\u7423\u7425\u7432\u7435\u7436\u742B\u743A\u74FF\u74FE\u751D"  // 琣琥琲琵琶琫琺瓿瓾甝
     u"\u75FB\u75F2\u75F9\u75F1\u75ED\u75FA\u76DF\u7766\u7754\u7767"  // 痻痲痹痱痭痺盟睦睔睧
     u"\u7765\u7886\u78B0\u789A\u7891\u787C\u7A1F\u7A17\u7D81\u7D92"  // 睥碆碰碚碑硼稟稗綁綒
     u"\u7D94\u7D8D\u7D7B\u7F66\u7FA6\u8058\u811D\u8116\u8122\u812C"  // 綔綍絻罦羦聘脝脖脢脬
     u"\u812F\u8240\u8242\u8378\u8377\u8374\u83AB\u8388\u8393\u8386"  // 脯艀艂荸荷荴莫莈莓莆
     u"\u83A9\u83BD\u83AF\u8394\u865F\u8709\u870C\u8702\u8705\u86D6"  // 莩莽莯莔號蜉蜌蜂蜅蛖
     u"\u88DC\u8985\u899B\u89DF\u89E6\u8C3C\u8C62\u8CC4\u8DF0\u8EFF"  // 補覅覛觟触谼豢賄跰軿
     u"\u8F9F\u8FF8\u8FF7\u9005\u9004\u8FF4\u90C3\u90F1\u90C8\u9169"  // 辟迸迷逅逄迴郃郱郈酩
     u"\u923D\u924C\u9251\u924B\u9267\u9261\u9239\u926C\u9238\u924D"  // 鈽鉌鉑鉋鉧鉡鈹鉬鈸鉍
     u"\u9231\u959E\u959F\u959B\u9643\u9642\u9644\u96F9\u96FA\u9776"  // 鈱閞閟閛陃陂附雹雺靶
     u"\u980F\u9812\u98EF\u99AF\u9CE7\u9CEA\u9EFD"},                  // 頏頒飯馯鳧鳪黽
    // rows 6486–6565
    {6486, 14, Wood,
     u"\u50F1\u5280\u5331\u53AC\u560F\u5613\u560E\u588E\u5888\u5AE2"    // 僱劀匱厬嘏嘓嘎墎墈嫢
     u"\u5ADD\u5BE1\u5E57\u5ED3\u5F44\u6127\u6129\u613E\u6137\u6132"    // 嫝寡幗廓彄愧愩愾愷愲
     u"\u6406\u6415\u641E\u6443\u643F\u66A0\u669F\u69D3\u69D4\u69CB"    // 搆搕搞摃搿暠暟槓槔構
     u"\u69A6\u69BC\u69C1\u69BE\u6996\u6B4C\u6EDC\u6E9D\u6E8E\u6ED2"    // 榦榼槁榾榖歌滜溝溎滒
     u"\u6E98\u7292\u7614\u7611\u777D\u777E\u7B8D\u7B87\u7B9B\u7BA1"    // 溘犒瘔瘑睽睾箍箇箛管
     u"\u7B9C\u7CBF\u7DC4\u7DB1\u7F6B\u805D\u83CE\u83F0\u83C7\u83EE"    // 箜粿緄綱罫聝菎菰菇菮
     u"\u872C\u873E\u88F9\u8902\u8D95\u901B\u90DC\u90E0\u9177\u927B"    // 蜬蜾裹褂趕逛郜郠酷鉻
     u"\u9299\u92A7\u95A4\u95A3\u95A8\u9654\u99C3\u9B41\u9CF1\u9EA7"},  // 銙銧閤閣閨陔駃魁鳱麧
    // rows 6566–6599
    {6566, 14, Fire,
     u"\u50EA\u50D7\u50EF\u50ED\u50E6\u50EC\u50E5\u50E3\u50DA\u50D3"  // 僪僗僯僭僦僬僥僣僚僓
     u"\u50EE\u50CE\u50E4\u5162\u51F3\u5282\u5330\u5602\u5606\u55FF"  // 僮僎僤兢凳劂匰嘂嘆嗿
     u"\u5609\u560D\u5600\u55F9\u5604\u561F\u5718\u5716\u5883\u5886"  // 嘉嘍嘀嗹嘄嘟團圖境墆
     u"\u5887\u587C\u5891\u5890"},                                    // 墇塼墑墐
};
// The build stops here unless coversRows accepts the table for rows 6000 to 6599. The four runs
// hold 279, 207, 80 and 34 characters, 600 in all, and each start is the one before plus its
// length: 6000 + 279 = 6279, 6279 + 207 = 6486, 6486 + 80 = 6566, and 6566 + 34 = 6600, where the
// next block begins. After adding or removing a character, do this sum again for every start that
// follows. Two characters exchanged inside a run leave all the lengths as they were, so no count
// of rows shows that slip.
static_assert(coversRows(kBlockL, 6000, 6599));

// The first run carries on the 14-stroke Fire characters of kBlockL: a block ends after 600 rows
// even in the middle of a stretch, so rows 6566 to 6890 are split into 34 there and 291 here, and
// both parts must state the same strokes and element. Stroke counts go by the full form of the
// radical, not by the strokes as written. 連 in row 6850 counts 14, seven for 辵 and seven for 車,
// and 溫 in row 6940 counts 14, four for 水 and ten for the rest. Do not bring such numbers down to
// the written count.
constexpr BuiltInRun kBlockM[] = {
    // rows 6600–6890
    {6600, 14, Fire,
     u"\u5876\u588A\u587F\u596A\u5969\u5AE9\u5ADF\u5ADC\u5AD8\u5AE0"  // 塶墊塿奪奩嫩嫟嫜嫘嫠
     u"\u5AEA\u5AE5\u5AEC\u5AE1\u5B77\u5BE0\u5BE7\u5BE8\u5BE5\u5C0D"  // 嫪嫥嫬嫡孷寠寧寨寥對
     u"\u5C62\u5D79\u5D80\u5D7A\u5D7F\u5D81\u5D84\u5D7D\u5D82\u5E5B"  // 屢嵹嶀嵺嵿嶁嶄嵽嶂幛
     u"\u5ED8\u5ED6\u5ED4\u5EDC\u5ED7\u5ED1\u5F70\u6144\u614B\u6146"  // 廘廖廔廜廗廑彰慄態慆
     u"\u6229\u622A\u641B\u642D\u640C\u6422\u6426\u643E\u642E\u6418"  // 戩截搛搭搌搢搦搾搮搘
     u"\u6428\u642A\u6417\u642F\u65A0\u66A8\u69A8\u6990\u69B4\u699B"  // 搨搪搗搯斠暨榨榐榴榛
     u"\u69C9\u69A4\u6999\u69D9\u69BB\u698E\u6997\u69C4\u69B3\u69B6"  // 槉榤榙槙榻榎榗槄榳榶
     u"\u69B0\u6BC4\u6BFE\u6ED4\u6E99\u6EBA\u6ED0\u6EA0\u6E96\u6EB1"  // 榰毄毾滔溙溺滐溠準溱
     u"\u6ED5\u6E9C\u6ECD\u6EA3\u6EC7\u6E8D\u6E93\u6ED8\u6E8F\u6EA7"  // 滕溜滍溣滇溍溓滘溏溧
     u"\u717B\u7297\u7296\u7349\u7343\u744A\u7450\u746F\u7451\u7459"  // 煻犗犖獉獃瑊瑐瑯瑑瑙
     u"\u7504\u7503\u757D\u7590\u760C\u7615\u7608\u7627\u76B8\u76E1"  // 甄甃畽疐瘌瘕瘈瘧皸盡
     u"\u76E3\u777C\u78A0\u787E\u78B3\u78AD\u789F\u78AB\u78A3\u78B2"  // 監睼碠硾碳碭碟碫碣碲
     u"\u78A2\u78AA\u7998\u7994\u798E\u7A4A\u7A2E\u7AED\u7AEF\u7B8B"  // 碢碪禘禔禎穊種竭端箋
     u"\u7BB8\u7BA4\u7B90\u7B8C\u7B98\u7B95\u7B82\u7B8F\u7B96\u5284"  // 箸箤箐箌箘箕箂箏箖劄
     u"\u7CBC\u7CBE\u7DA7\u7DB8\u7DBE\u7DAF\u7DA0\u7D9D\u7DCA\u7D9F"  // 粼精綧綸綾綯綠綝緊綟
     u"\u7DB4\u7DC1\u7DB9\u7DC9\u7DC2\u7DBB\u7DA1\u7F69\u7F6C\u7F6E"  // 綴緁綹緉緂綻綡罩罬置
     u"\u7F67\u7FE5\u7FDE\u7FDF\u7FE2\u8024\u805A\u805C\u8087\u8152"  // 罧翥翞翟翢耤聚聜肇腒
     u"\u8139\u8146\u8143\u814A\u8147\u81FA\u8215\u8214\u83FE\u83EB"  // 脹腆腃腊腇臺舕舔菾菫
     u"\u83F3\u83DE\u840A\u83FA\u83E4\u83C4\u83FF\u83F9\u841B\u83E8"  // 菳菞萊菺菤菄菿菹萛菨
     u"\u83C1\u83C8\u83DF\u83C5\u83C2\u8423\u83CC\u83EA\u83FC\u8404"  // 菁菈菟菅菂萣菌菪菼萄
     u"\u840F\u8457\u83FB\u83D5\u83E7\u83C9\u83F1\u83CA\u83EC\u8661"  // 萏著菻菕菧菉菱菊菬虡
     u"\u8720\u8726\u873A\u8711\u871B\u8728\u8718\u876B\u8729\u8727"  // 蜠蜦蜺蜑蜛蜨蜘蝫蜩蜧
     u"\u8740\u8743\u8733\u872A\u8721\u88F2\u8901\u88FB\u88F8\u88FD"  // 蝀蝃蜳蜪蜡裲褁裻裸製
     u"\u88E7\u88EC\u88FE\u88F0\u899F\u899D\u8CD1\u8D99\u8E02\u8DFF"  // 裧裬裾裰覟覝賑趙踂跿
     u"\u8DFC\u8DFD\u8E09\u8F12\u8FA3\u9014\u900F\u901A\u9016\u9017"  // 跼跽踉輒辣途透通逖逗
     u"\u9023\u9019\u9015\u9010\u90E1\u90D6\u90D8\u90DF\u9174\u9179"  // 連這逕逐郡郖郘郟酴酹
     u"\u9287\u928D\u927F\u9282\u9278\u92A0\u92A9\u9296\u92A1\u9285"  // 銇銍鉿銂鉸銠銩銖銡銅
     u"\u9288\u964A\u964D\u964F\u964B\u96D2\u96FF\u9782\u977C\u9781"  // 銈陊降陏陋雒雿鞂靼鞁
     u"\u9780\u9818\u98B1\u98AD\u98F9\u999C\u99BD\u9AE7\u9B3E\u9B60"  // 鞀領颱颭飹馜馽髧鬾魠
     u"\u9B61"},                                                      // 魡
    // rows 6891–7045
    {6891, 14, Earth,
     u"\u52E9\u53AD\u55F7\u5614\u5889\u5924\u596B\u5AD5\u5ADE\u5AE3"  // 勩厭嗷嘔墉夤奫嫕嫞嫣
     u"\u5ADB\u5AD7\u5BE4\u5ED5\u5ED9\u5ED2\u613F\u612E\u6147\u614D"  // 嫛嫗寤廕廙廒愿愮慇慍
     u"\u622B\u6441\u6416\u6435\u6440\u6424\u6439\u6573\u65A1\u65D6"  // 戫摁搖搵摀搤搹敳斡旖
     u"\u66A1\u6704\u6722\u69AC\u699E\u69A3\u699A\u6B4D\u6B4B\u6B9E"  // 暡朄朢榬榞榣榚歍歋殞
     u"\u6B9F\u6C33\u6E94\u6ECE\u6EB0\u6E90\u6E92\u6EA6\u6E9B\u6EAB"  // 殟氳溔滎溰源溒溦溛溫
     u"\u6E5A\u6EB3\u6EC3\u6EA2\u6EBE\u7185\u7189\u7192\u723E\u733A"  // 湚溳滃溢溾熅熉熒爾猺
     u"\u7342\u7344\u733F\u745C\u7457\u744B\u7440\u745B\u7452\u7591"  // 獂獄猿瑜瑗瑋瑀瑛瑒疑
     u"\u7616\u7609\u760D\u7783\u776E\u789E\u78A8\u78A4\u7993\u798B"  // 瘖瘉瘍瞃睮碞碨碤禓禋
     u"\u7995\u7990\u7A26\u7AA8\u7AAA\u7AAB\u7AAC\u7AA9\u7B8A\u7DB2"  // 禕禐稦窨窪窫窬窩箊網
     u"\u7DAD\u7DA9\u7DC6\u7DCE\u7DB0\u7F68\u7F6D\u805E\u8174\u8155"  // 維綩緆緎綰罨罭聞腴腕
     u"\u814C\u814B\u8207\u821E\u83C0\u8413\u83F8\u840E\u83F4\u83CB"  // 腌腋與舞菀萓菸萎菴菋
     u"\u8438\u8412\u839A\u83F5\u872E\u873C\u8734\u8741\u8735\u8732"  // 萸萒莚菵蜮蜼蜴蝁蜵蜲
     u"\u8746\u873F\u88EB\u88F7\u88FA\u899E\u8CCF\u8E0A\u8F0D\u8F11"  // 蝆蜿裫裷裺覞賏踊輍輑
     u"\u8F13\u900C\u901C\u90E2\u90DA\u9173\u92A2\u927A\u929A\u92A5"  // 輓逌逜郢郚酳銢鉺銚銥
     u"\u92A8\u9295\u92A6\u92AA\u9280\u9651\u9653\u977F\u977E\u9785"  // 銨銕銦銪銀陑陓靿靾鞅
     u"\u98F4\u99BB\u99C7\u9AAF\u9CF6"},                              // 飴馻駇骯鳶
    // rows 7046–7199
    {7046, 14, Metal,
     u"\u50D1\u50F3\u50DD\u50DB\u50CF\u50D4\u50D6\u50E9\u50E7\u51D8"  // 僑僳僝僛像僔僖僩僧凘
     u"\u5281\u55FE\u5610\u55FD\u5601\u5616\u55FA\u5608\u5617\u5615"  // 劁嗾嘐嗽嘁嘖嗺嘈嘗嘕
     u"\u588F\u5885\u588B\u5875\u587E\u5898\u587D\u5894\u5879\u58FD"  // 墏墅墋塵塾墘塽墔塹壽
     u"\u5AE6\u5AD9\u5BE2\u5BE6\u5BDF\u5C63\u5D8A\u5D86\u5D7C\u5D89"  // 嫦嫙寢實察屣嶊嶆嵼嶉
     u"\u5D77\u5D8D\u5D7E\u5D87\u5D88\u5E53\u5E58\u5ECE\u5FB9\u612B"  // 嵷嶍嵾嶇嶈幓幘廎徹愫
     u"\u613B\u612F\u612C\u614E\u6148\u6149\u6145\u614A\u6140\u6134"  // 愻愯愬慎慈慉慅慊慀愴
     u"\u6128\u6136\u6227\u6409\u6413\u6425\u640D\u641A\u641C\u6427"  // 愨愶戧搉搓搥損搚搜搧
     u"\u6436\u6433\u6410\u640B\u6420\u643D\u6434\u641F\u6414\u640E"  // 搶搳搐搋搠搽搴搟搔搎
     u"\u6437\u640A\u6421\u6572\u65D7\u66A2\u6705\u69CA\u698D\u69A1"  // 搷搊搡敲旗暢朅槊榍榡
     u"\u69BD\u69C6\u69BF\u69CC\u69B7\u6995\u69C2\u69A9\u69CE\u69AB"  // 榽槆榿槌榷榕槂榩槎榫
     u"\u69B9\u69AE\u69AF\u69AD\u69CF\u69B1\u69B5\u69CD\u6B49\u6B4A"  // 榹榮榯榭槏榱榵槍歉歊
     u"\u6BA0\u6BC3\u6ED6\u6E97\u6E9E\u6ED3\u6ECB\u6EAE\u6EAA\u6EA1"  // 殠毃滖溗溞滓滋溮溪溡
     u"\u6EB2\u6EB9\u6EC4\u6EB6\u6ECA\u6EC0\u6EBC\u6EC1\u6EB4\u6EAF"  // 溲溹滄溶滊滀溼滁溴溯
     u"\u6EBD\u717D\u7194\u7182\u718A\u718F\u7184\u7181\u7197\u7244"  // 溽煽熔熂熊熏熄熁熗牄
     u"\u7293\u7340\u733B\u734A\u7345\u7446\u744F\u7455\u745F\u744E"  // 犓獀猻獊獅瑆瑏瑕瑟瑎
     u"\u7444\u745E\u7454\u7500"},                                    // 瑄瑞瑔甀
};
// Three runs fill this block: 29 full lines and one character make 291, 15 lines and five make
// 155, 15 lines and four make 154, together 600. The starts follow from that, 6600 + 291 = 6891
// and 6891 + 155 = 7046, and the last row is 7046 + 153 = 7199. Since a full line is ten
// characters, a run is quickly counted by its lines; a line of nine or eleven in the middle would
// still compile as a string, but it spoils this way of counting and moves every later character of
// its run.
static_assert(coversRows(kBlockM, 6600, 7199));

// A new run begins wherever the stroke count or the element changes, since both are stored once
// for the whole run. Here the stroke count changes in the middle of the block: 鼻 in row 7533 is
// the last character with 14 strokes and 儈 in row 7534 the first with 15, and the element goes
// back from Water to Wood at the same point. Within one stroke count the runs go Wood, Fire,
// Earth, Metal, Water. The grass radical counts six, as in 艸, so 華 in row 7470 has 6 + 8 = 14.
constexpr BuiltInRun kBlockN[] = {
    // rows 7200–7337
    {7200, 14, Metal,
     u"\u7785\u777F\u7781\u7761\u78A9\u78AC\u78B4\u7997\u7992\u798A"  // 瞅睿瞁睡碩碬碴禗禒禊
     u"\u7A2F\u7A31\u7A30\u7B88\u7B8E\u7B9D\u7B91\u7B97\u7CBD\u7CBB"  // 稯稱稰箈箎箝箑算粽粻
     u"\u7CB9\u7DAC\u7DAE\u7DC0\u7DAA\u7D9C\u7DC5\u7DD2\u7DB7\u7DC7"  // 粹綬綮緀綪綜緅緒綷緇
     u"\u7DA6\u7DB5\u7DBD\u7DA2\u7DA3\u7DCC\u7DBA\u7F72\u7F6A\u7FE3"  // 綦綵綽綢綣緌綺署罪翣
     u"\u7FE0\u814D\u814F\u813A\u814E\u813D\u8154\u81E7\u83FD\u840B"  // 翠腍腏脺腎脽腔臧菽萋
     u"\u83DC\u83D8\u83D7\u8410\u8407\u83C6\u83D1\u83E3\u83D6\u83C3"  // 菜菘菗萐萇菆菑菣菖菃
     u"\u8403\u83E5\u8401\u83BF\u8737\u8725\u8723\u873B\u871E\u8755"  // 萃菥萁莿蜷蜥蜣蜻蜞蝕
     u"\u8724\u8719\u8738\u88EF\u88FC\u88EE\u88F3\u89A1\u89EB\u89E9"  // 蜤蜙蜸裯裼裮裳覡觫觩
     u"\u8C68\u8CD5\u8CD2\u8CD7\u8D96\u8E00\u8E05\u8E0D\u8E03\u8DFE"  // 豨賕賒賗趖踀踅踍踃跾
     u"\u8E06\u8F0E\u8F15\u901F\u9024\u900D\u901E\u9011\u901D\u9021"  // 踆輎輕速逤逍逞逑逝逡
     u"\u9020\u90D5\u90D7\u90E4\u9175\u9178\u9172\u928C\u928A\u9293"  // 造郕郗郤酵酸酲銌銊銓
     u"\u928E\u929C\u9276\u927D\u9291\u92AB\u929B\u92A3\u928B\u99BA"  // 銎銜鉶鉽銑銫銛銣銋馺
     u"\u929D\u9279\u964E\u9650\u9700\u9758\u977B\u97F6\u98AF\u98FA"  // 銝鉹陎限需靘靻韶颯飺
     u"\u98FC\u98FE\u99B9\u9AB1\u9AB0\u9B3F\u9CF2\u9F4A"},            // 飼飾馹骱骰鬿鳲齊
    // rows 7338–7533
    {7338, 14, Water,
     u"\u50E8\u50E0\u50D5\u50F0\u5283\u52EB\u5612\u561C\u5627\u55F6"  // 僨僠僕僰劃勫嘒嘜嘧嗶
     u"\u55FC\u560C\u561D\u561B\u5882\u5893\u5881\u587A\u5874\u587B"  // 嗼嘌嘝嘛墂墓墁塺塴塻
     u"\u58FE\u5925\u5922\u5AD6\u5AEB\u5AEE\u5AF3\u5AED\u5AE8\u5ADA"  // 壾夥夢嫖嫫嫮嫳嫭嫨嫚
     u"\u5B75\u5BDE\u5BE3\u5E63\u5E54\u5E59\u5E55\u5F0A\u5F46\u5F43"  // 孵寞寣幣幔幙幕弊彆彃
     u"\u5F6F\u5FB6\u6141\u614F\u614C\u642B\u6430\u6412\u6423\u640F"  // 彯徶慁慏慌搫搰搒搣搏
     u"\u642C\u669D\u69A0\u69C3\u6991\u6993\u69D0\u699C\u69A7\u69AA"  // 搬暝榠槃榑榓槐榜榧榪
     u"\u69A5\u6EC5\u6EC6\u6EA4\u6ECF\u6ED1\u6EB7\u6EC2\u6E9F\u6EC8"  // 榥滅滆溤滏滑溷滂溟滈
     u"\u6EA5\u6EC9\u6EBF\u7186\u7180\u7190\u7187\u7253\u7295\u733E"  // 溥滉溿熆熀熐熇牓犕猾
     u"\u733C\u7441\u745A\u743F\u744D\u7442\u7502\u7613\u760B\u760A"  // 猼瑁瑚琿瑍瑂甂瘓瘋瘊
     u"\u7780\u776F\u7784\u7782\u78A5\u78A7\u798F\u7996\u7988\u798D"  // 瞀睯瞄瞂碥碧福禖禈禍
     u"\u7A2B\u7A28\u7AEE\u7B85\u7B94\u7B84\u7B99\u7CBA\u7DBF\u7DBC"  // 稫稨竮箅箔箄箙粺綿綼
     u"\u7DCB\u7FE1\u8153\u8151\u813E\u8150\u824B\u83F6\u83E9\u83DD"  // 緋翡腓腑脾腐艋菶菩菝
     u"\u8409\u840D\u8411\u83CF\u83E2\u83D4\u83E0\u83E1\u8406\u840C"  // 萉萍萑菏菢菔菠菡萆萌
     u"\u83F2\u83DB\u83EF\u871A\u8731\u8742\u8722\u8730\u872D\u871C"  // 菲菛華蜚蜱蝂蜢蜰蜭蜜
     u"\u88F4\u88E8\u88F1\u88F6\u89E8\u8C3D\u8C6A\u8C69\u8CD3\u8D6B"  // 裴裨裱裶觨谽豪豩賓赫
     u"\u8E04\u8E07\u8F14\u8F10\u900B\u9022\u90D9\u90DB\u90E5\u90DD"  // 踄踇輔輐逋逢郙郛郥郝
     u"\u90E3\u917A\u927C\u9298\u92A4\u927E\u9286\u9297\u9294\u95A5"  // 郣酺鉼銘銤鉾銆銗銔閥
     u"\u95A9\u95A1\u964C\u977A\u9784\u977D\u9783\u97CD\u97CE\u9817"  // 閩閡陌靺鞄靽鞃韍韎頗
     u"\u9816\u98AE\u98F6\u98FD\u999D\u99C1\u99C2\u9AE3\u9AE6\u9B42"  // 頖颮飶飽馝駁駂髣髦魂
     u"\u9B5F\u9CF5\u9CF4\u9CF3\u9EBC\u9F3B"},                        // 魟鳵鳴鳳麼鼻
    // rows 7534–7595
    {7534, 15, Wood,
     u"\u5108\u528A\u528C\u5633\u5AF4\u5BEC\u5DA1\u5EE3\u5F49\u6163"  // 儈劊劌嘳嫴寬嶡廣彉慣
     u"\u6156\u6177\u646B\u6473\u6451\u645C\u66A9\u69FB\u69F6\u6A16"  // 慖慷摫摳摑摜暩槻槶樖
     u"\u69E8\u69FC\u6F37\u6EF1\u6F0D\u6EFE\u6F2E\u7470\u761D\u7789"  // 槨槼漷滱漍滾漮瑰瘝瞉
     u"\u778C\u78D5\u7A40\u7A3F\u7DFA\u7DF1\u7DEA\u7DD9\u8067\u8161"  // 瞌磕穀稿緺緱緪緙聧腡
     u"\u8440\u8475\u845B\u8662\u874C\u87E1\u8778\u890C\u8CE1\u8F25"  // 葀葵葛虢蝌蟡蝸褌賡輥
     u"\u8F20\u9035\u90ED\u92EF\u92B5\u92AC\u95AB\u9760\u978F\u97D0"  // 輠逵郭鋯銵銬閫靠鞏韐
     u"\u98B3\u9AB7"},                                                // 颳骷
    // rows 7596–7799
    {7596, 15, Fire,
     u"\u50F5\u510B\u5109\u510C\u50FD\u50F8\u50F9\u5105\u5106\u5102"  // 僵儋儉儌僽僸價儅儆儂
     u"\u51DC\u528B\u5289\u528D\u5287\u52EF\u53B2\u5649\u5639\u562E"  // 凜劋劉劍劇勯厲噉嘹嘮
     u"\u563E\u5630\u5658\u58B1\u589C\u58AE\u58A9\u58A5\u58AF\u5AFD"  // 嘾嘰噘墱墜墮墩墥墯嫽
     u"\u5B0C\u5AF8\u5B01\u5AF7\u5B02\u5BEE\u5C65\u5D9C\u5D9D\u5D95"  // 嬌嫸嬁嫷嬂寮履嶜嶝嶕
     u"\u5DA0\u5D9E\u5D97\u5D9A\u5D99\u5E5C\u5E5F\u7DF3\u5F48\u5FB7"  // 嶠嶞嶗嶚嶙幜幟緳彈德
     u"\u5FB5\u6179\u6180\u6166\u617A\u615E\u6171\u616E\u6174\u615F"  // 徵慹憀慦慺慞慱慮慴慟
     u"\u616C\u615D\u622E\u646D\u6482\u645D\u647A\u646F\u6459\u6458"  // 慬慝戮摭撂摝摺摯摙摘
     u"\u645E\u644E\u645F\u6477\u6465\u6476\u6575\u6579\u65B2\u66B1"  // 摞摎摟摷摥摶敵敹斲暱
     u"\u66B2\u6A26\u6A18\u6A00\u6A01\u6A06\u6A0F\u6A1B\u69F3\u6A0D"  // 暲樦樘樀樁樆樏樛槳樍
     u"\u6A1D\u6A13\u6A11\u69FF\u69EB\u69E4\u6A02\u6A1F\u6B4E\u6BA3"  // 樝樓樑槿槫槤樂樟歎殣
     u"\u6BA2\u6BA6\u6C00\u6C02\u6F08\u6F0F\u6F05\u6F2F\u6F26\u6F13"  // 殢殦氀氂漈漏漅漯漦漓
     u"\u6F03\u6F1F\u6EEF\u6F73\u6F38\u6F3F\u6F33\u6F3B\u6F19\u6EF4"  // 漃漟滯潳漸漿漳漻漙滴
     u"\u6F09\u6F23\u6EF7\u6F32\u6F0A\u6ECC\u71A1\u719D\u71A5\u71B2"  // 漉漣滷漲漊滌熡熝熥熲
     u"\u719E\u71B5\u729B\u7350\u734E\u734D\u7471\u7467\u746E\u746D"  // 熞熵犛獐獎獍瑱瑧瑮瑭
     u"\u7475\u757F\u757E\u7623\u7624\u761A\u7620\u7628\u7629\u769B"  // 瑵畿畾瘣瘤瘚瘠瘨瘩皛
     u"\u76BA\u78BE\u78CF\u78D4\u78C4\u78CA\u78CC\u79A2\u799B\u799A"  // 皺碾磏磔磄磊磌禢禛禚
     u"\u7A39\u7A3D\u7A37\u7A3B\u7A3C\u7AB2\u7AB4\u7BC6\u7BB4\u7BAD"  // 稹稽稷稻稼窲窴篆箴箭
     u"\u7CCB\u7DDF\u7DD8\u7DF9\u7DFB\u7DF4\u7DDE\u7DE0\u7FAF\u7FB0"  // 糋緟緘緹緻練緞締羯羰
     u"\u7FE6\u8064\u816B\u8169\u816F\u8171\u8166\u815E\u8173\u8176"  // 翦聤腫腩腯腱腦腞腳腶
     u"\u8253\u84C5\u8476\u8482\u845D\u8445\u8470\u8507\u844C\u8430"  // 艓蓅葶蒂葝葅葰蔇葌萰
     u"\u8456\u8433\u846D\u8463"},                                    // 葖萳葭董
};
// The lengths are 138, 196, 62 and 204, which give 600, with starts at 7200, 7338, 7534 and 7596.
// The last run stops at row 7799 although its stroke count and element go on in kBlockO. Moving
// characters over that border would need both tables and both assertions changed together, because
// each assertion names the fixed limits of its own block and knows nothing of its neighbour.
static_assert(coversRows(kBlockN, 7200, 7799));

// Rows 7800 to 7919 complete the 15-stroke Fire characters that begin at row 7596, so that stretch
// has 204 + 120 = 324 rows over two tables. To change the element or the strokes of one character
// in such a stretch, its run has to be cut in three: the characters before it, the character
// alone, and those after it with their new first row. Worked values: 進 in row 7853 counts 7 for 辵
// and 8 for the rest, 15 in all; 葉 in row 7999 counts 6 for 艸 and 9 for the rest, also 15.
constexpr BuiltInRun kBlockO[] = {
    // rows 7800–7919
    {7800, 15, Fire,
     u"\u843D\u846E\u8776\u8754\u877B\u8782\u876D\u877A\u874F\u8773"    // 落葮蝶蝔蝻螂蝭蝺蝏蝳
     u"\u876A\u8905\u8916\u890B\u89F0\u89EC\u89ED\u8C6C\u8CD9\u8CE4"    // 蝪褅褖褋觰觬觭豬賙賤
     u"\u8CEA\u8CE7\u8CEC\u8CDF\u8CDA\u8CED\u8D6D\u8D9C\u8D9F\u8E1C"    // 質賧賬賟賚賭赭趜趟踜
     u"\u8E16\u8E14\u8E15\u8E22\u8E19\u8E18\u8E17\u8E26\u8E1E\u8E1B"    // 踖踔踕踢踙踘踗踦踞踛
     u"\u8E0F\u8E2E\u8E1A\u8E10\u8EBA\u8F17\u8F1A\u8F2A\u8F16\u8F18"    // 踏踮踚踐躺輗輚輪輖輘
     u"\u8F26\u8F2C\u8F1B\u9032\u902F\u9031\u902E\u90F2\u90F3\u90FD"    // 輦輬輛進逯週逮郲郳都
     u"\u90EF\u9181\u9186\u9182\u9184\u92E6\u92CF\u92C1\u92F1\u92C3"    // 郯醁醆醂醄鋦鋏鋁鋱鋃
     u"\u92BB\u92F0\u92CC\u92C0\u92DD\u92D5\u95AE\u95AC\u95AD\u9663"    // 銻鋰鋌鋀鋝鋕閮閬閭陣
     u"\u965F\u9661\u9706\u9705\u9707\u975A\u9788\u978A\u97CF\u981B"    // 陟陡霆霅震靚鞈鞊韏頛
     u"\u9821\u9827\u982B\u98B2\u9907\u9902\u9903\u99D7\u99D0\u99C9"    // 頡頧頫颲餇餂餃駗駐駉
     u"\u99D5\u99D6\u99D8\u99DD\u99CB\u99CE\u99D2\u99D1\u99CF\u9AEB"    // 駕駖駘駝駋駎駒駑駏髫
     u"\u9B27\u9B6F\u9B76\u9B68\u9CF7\u9D03\u9D06\u9CFD\u9ECE\u9F10"},  // 鬧魯魶魨鳷鴃鴆鳽黎鼐
    // rows 7920–8056
    {7920, 15, Earth,
     u"\u5130\u5104\u5100\u50FE\u564E\u5641\u564A\u5AF5\u5DA2\u5EE1"  // 儰億儀僾噎噁噊嫵嶢廡
     u"\u5F71\u6170\u6182\u6175\u616A\u617E\u622D\u646E\u647F\u646C"  // 影慰憂慵慪慾戭摮摿摬
     u"\u69F8\u6A23\u69E6\u69F7\u69F1\u6B50\u6BA5\u6BC6\u6BC5\u6F01"  // 槸樣槦槷槱歐殥毆毅漁
     u"\u6F1A\u6F1C\u6F3E\u6F25\u6F2A\u6EFD\u6F41\u6F39\u6EF6\u6F14"  // 漚漜漾漥漪滽潁漹滶演
     u"\u71B0\u71AA\u71A4\u71A8\u71AC\u71A0\u7256\u729A\u7352\u7469"  // 熰熪熤熨熬熠牖犚獒瑩
     u"\u7464\u7507\u761E\u761F\u769A\u7788\u78D1\u78C8\u799C\u6B76"  // 瑤甇瘞瘟皚瞈磑磈禜歶
     u"\u7AAF\u7AB3\u7BB9\u7DE3\u7DEF\u7DF7\u7DF0\u7FAD\u7FEB\u8026"  // 窯窳箹緣緯緷緰羭翫耦
     u"\u815B\u8162\u8172\u8170\u8167\u8164\u843C\u8468\u847E\u8449"  // 腛腢腲腰腧腤萼葨葾葉
     u"\u847D\u8435\u846F\u8466\u8473\u848D\u843B\u848F\u842D\u876F"  // 葽萵葯葦葳蒍萻蒏萭蝯
     u"\u8767\u8753\u8763\u875B\u875F\u8758\u885B\u8917\u8911\u8915"  // 蝧蝓蝣蝛蝟蝘衛褗褑褕
     u"\u89A3\u8C4C\u8D9B\u8E12\u8E20\u8E13\u8F1E\u9038\u9036\u90D4"  // 覣豌趛踒踠踓輞逸逶郔
     u"\u9183\u9180\u92E8\u92D9\u92CA\u92C8\u92D8\u92C6\u92C4\u95B0"  // 醃醀鋨鋙鋊鋈鋘鋆鋄閰
     u"\u95B1\u9662\u96D3\u978D\u981E\u9820\u990A\u990C\u99CC\u9B70"  // 閱院雓鞍頞頠養餌駌魰
     u"\u9B64\u9B77\u9CFC\u9D09\u9D08\u9CFF\u9ED3"},                  // 魤魷鳼鴉鴈鳿黓
    // rows 8057–8353
    {8057, 15, Metal,
     u"\u50FF\u510A\u5103\u5107\u52F0\u563B\u5636\u5653\u564C\u563A"  // 僿儊儃儇勰嘻嘶噓噌嘺
     u"\u5634\u5648\u5635\u565A\u562F\u563D\u5646\u5640\u5642\u5632"  // 嘴噈嘵噚嘯嘽噆噀噂嘲
     u"\u562C\u58A1\u58AC\u589F\u58AB\u58A0\u589D\u589E\u5880\u58FF"  // 嘬墡墬墟墫墠墝增墀壿
     u"\u596D\u5AFA\u5B0B\u5B08\u5B03\u5AFB\u5AF6\u5B09\u5BE9\u5BEB"  // 奭嫺嬋嬈嬃嫻嫶嬉審寫
     u"\u5C67\u5C64\u5D9F\u5D94\u5D92\u5E62\u5E5D\u5EDE\u5EDA\u5EE0"  // 屧層嶟嶔嶒幢幝廞廚廠
     u"\u5EDB\u5EDD\u5FB2\u6152\u615A\u6158\u615B\u616B\u6165\u6176"  // 廛廝徲慒慚慘慛慫慥慶
     u"\u617C\u6173\u6183\u6161\u6450\u6475\u644D\u6467\u6470\u64A6"  // 慼慳憃慡摐摵摍摧摰撦
     u"\u647B\u6474\u645B\u6460\u64A4\u644B\u6472\u6454\u657B\u6578"  // 摻摴摛摠撤摋摲摔敻數
     u"\u657A\u6576\u65B3\u66B0\u66AB\u66B7\u69E7\u6A14\u69ED\u6A09"  // 敺敶斳暰暫暷槧樔槭樉
     u"\u6A40\u69E2\u69FD\u6A08\u6A17\u6A07\u6A27\u6A15\u6A04\u6A1E"  // 橀槢槽樈樗樇樧樕樄樞
     u"\u69EE\u6A05\u6BA4\u6BFF\u6F31\u6F12\u6F3A\u6F29\u6EEB\u6F15"  // 槮樅殤毿漱漒漺漩滫漕
     u"\u6F3C\u6F27\u6F88\u6F07\u6F18\u6F0E\u6F21\u6EFB\u6EF2\u6F06"  // 漼漧澈漇漘漎漡滻滲漆
     u"\u6F2C\u6F43\u6F35\u6F00\u6F40\u71B1\u71A7\u719F\u719C\u7351"  // 漬潃漵漀潀熱熧熟熜獑
     u"\u7463\u7472\u7473\u7462\u7508\u7621\u7619\u761C\u7625\u7626"  // 瑣瑲瑳瑢甈瘡瘙瘜瘥瘦
     u"\u761B\u778D\u778E\u778F\u778B\u78C3\u78CB\u78CE\u78BA\u78BB"  // 瘛瞍瞎瞏瞋磃磋磎確碻
     u"\u78C1\u78CD\u78C9\u79A0\u7AAE\u7BBE\u7BB7\u7BAC\u7BA0\u7BCB"  // 磁磍磉禠窮箾箷箬箠篋
     u"\u7BB1\u7BB5\u7CC8\u7CCC\u7CC5\u7DE7\u7D9E\u7DDB\u7DDD\u7DDA"  // 箱箵糈糌糅緧綞緛緝線
     u"\u7DD7\u7DE6\u7E03\u7F73\u7FAC\u7FE8\u7FEA\u6721\u817A\u8178"  // 緗緦縃罳羬翨翪朡腺腸
     u"\u8165\u816E\u8144\u8160\u8208\u824F\u8250\u8460\u8436\u8465"  // 腥腮腄腠興艏艐葠萶葥
     u"\u8474\u8478\u8486\u8429\u8444\u846C\u83D9\u8479\u8434\u842B"  // 葴葸蒆萩葄葬菙葹萴萫
     u"\u8437\u844B\u8432\u8447\u8431\u8459\u8443\u845A\u847A\u8777"  // 萷葋萲葇萱葙葃葚葺蝷
     u"\u8762\u8768\u874E\u8761\u8756\u875A\u876C\u8769\u8751\u8764"  // 蝢蝨蝎蝡蝖蝚蝬蝩蝑蝤
     u"\u8775\u8766\u885D\u890E\u8906\u8909\u891A\u89A4\u89A2\u8C4E"  // 蝵蝦衝褎褆褉褚覤覢豎
     u"\u8CDE\u8CE5\u8CE8\u8CDC\u8CDD\u8CE2\u8DA3\u8DA1\u8DA0\u8E27"  // 賞賥賨賜賝賢趣趡趠踧
     u"\u8E29\u8E11\u8E1F\u8E21\u8E25\u8E24\u8F24\u8F1C\u8F1F\u9034"  // 踩踑踟踡踥踤輤輜輟逴
     u"\u90EC\u90F0\u90E9\u90F4\u90EA\u918B\u9187\u918A\u9189\u92B7"  // 郬郰郩郴郪醋醇醊醉銷
     u"\u92E7\u92B4\u92EE\u92BC\u92E0\u92D1\u92C5\u92D3\u92DF\u92CB"  // 鋧銴鋮銼鋠鋑鋅鋓鋟鋋
     u"\u92D7\u92DE\u92B6\u92B3\u92C9\u92E4\u957C\u9658\u965D\u965C"  // 鋗鋞銶銳鋉鋤镼陘陝陜
     u"\u965E\u9664\u9704\u978B\u981D\u9909\u9908\u99D4\u99DF\u99DB"  // 陞除霄鞋頝餉餈駔駟駛
     u"\u9AB4\u9AED\u9AEF\u9B46\u9B66\u9CF9\u9F52"},                  // 骴髭髯魆魦鳹齒
    // rows 8354–8399
    {8354, 15, Water,
     u"\u50F6\u50FB\u5288\u52F1\u5638\u5657\u5674\u5629\u562A\u563F"  // 僶僻劈勱嘸噗噴嘩嘪嘿
     u"\u571A\u58A6\u58B3\u58A3\u5B0F\u5AF9\u5AFF\u5B07\u5B05\u5D93"  // 圚墦墳墣嬏嫹嫿嬇嬅嶓
     u"\u5E60\u5E69\u5E61\u5EDF\u5EE2\u6167\u6154\u618B\u6153\u6162"  // 幠幩幡廟廢慧慔憋慓慢
     u"\u6155\u6172\u6487\u6478\u6453\u6466\u6479\u647D\u6469\u6577"  // 慕慲撇摸摓摦摹摽摩敷
     u"\u66AA\u66AE\u66B5\u66B4\u66AF\u69FE"},                        // 暪暮暵暴暯槾
};
// Here the runs measure 120, 137, 297 and 46 rows, so they start at 7800, 7920, 8057 and 8354 and
// end with row 8399. The check is made while compiling, which is possible only because the table
// is constexpr and its texts are literals; a table filled at run time could not be used in it. It
// costs nothing when the program starts, and an edit that coversRows rejects never becomes a
// program at all.
static_assert(coversRows(kBlockO, 7800, 8399));

// Within a run the characters are not sorted by code point, so a search may not halve the run or
// stop early. 墨, U+58A8, stands in row 8576 between U+9EBE and U+9F0F, far from the other
// characters of its code range, which are near the starts of their runs. Sorting a run would keep
// its length and still compile, but it would give characters other row numbers. The 15-stroke
// Water characters that open this table continue rows 8354 to 8399 of kBlockO.
constexpr BuiltInRun kBlockP[] = {
    // rows 8400–8577
    {8400, 15, Water,
     u"\u6A0A\u69EC\u6A19\u6A20\u6A25\u6A21\u69E5\u69F4\u69F2\u6B51"  // 樊槬標樠樥模槥槴槲歑
     u"\u6C01\u6EEE\u6F4E\u6EFF\u6F36\u6F20\u6F02\u6EED\u6F2D\u6EF8"  // 氁滮潎滿漶漠漂滭漭滸
     u"\u6EEC\u6EF9\u6F1E\u6EF5\u6F2B\u6EFC\u6F30\u6F22\u719B\u71A9"  // 滬滹漞滵漫滼漰漢熛熩
     u"\u71B3\u71AF\u719A\u7298\u7359\u7358\u734C\u746A\u7622\u769E"  // 熳熯熚犘獙獘獌瑪瘢皞
     u"\u769C\u769D\u76E4\u7791\u7787\u78C5\u78D0\u78BC\u79A1\u7BCC"  // 皜皝盤瞑瞇磅磐碼禡篌
     u"\u7BC4\u7BC7\u7BC1\u7BCE\u7BCA\u7BAF\u7CCA\u7DF2\u7DF6\u7DEC"  // 範篇篁篎篊箯糊緲緶緬
     u"\u7DEE\u7DE8\u7DE9\u7DE1\u7F70\u7FEC\u7FE9\u7FED\u8177\u815C"  // 緮編緩緡罰翬翩翭腷腜
     u"\u8179\u8216\u824E\u8252\u8251\u844D\u843A\u842F\u846B\u8446"  // 腹舖艎艒艑葍萺萯葫葆
     u"\u8469\u84F1\u8467\u845E\u8452\u843F\u848E\u8477\u8454\u8451"  // 葩蓱葧葞葒萿蒎葷葔葑
     u"\u8439\u8450\u845F\u8461\u875E\u876E\u8752\u8757\u8760\u875C"  // 萹葐葟葡蝞蝮蝒蝗蝠蝜
     u"\u8774\u8759\u8750\u8765\u885A\u890A\u8919\u8913\u8910\u8918"  // 蝴蝙蝐蝥衚褊褙褓褐褘
     u"\u8912\u8907\u8914\u8C3E\u8C4D\u8CE3\u8CE0\u8CE6\u8E23\u8E2B"  // 褒複褔谾豍賣賠賦踣踫
     u"\u8E1D\u8F29\u8F23\u8F1D\u902D\u90EB\u90E8\u9185\u92E9\u92D0"  // 踝輩輣輝逭郫部醅鋩鋐
     u"\u92B2\u92E1\u92D2\u92C7\u92CD\u92EA\u92CE\u92C2\u965B\u9708"  // 銲鋡鋒鋇鋍鋪鋎鋂陛霈
     u"\u9709\u9702\u978E\u9826\u9829\u9828\u981C\u9900\u9905\u99DC"  // 霉霂鞎頦頩頨頜餀餅駜
     u"\u99D9\u99CD\u99D3\u9AB3\u9AF2\u9AF1\u9AEE\u9AF3\u9AEC\u9B45"  // 駙駍駓骳髲髱髮髳髬魅
     u"\u9B43\u9B44\u9B67\u9B74\u9B6C\u9B75\u9B71\u9D05\u9D00\u9CFB"  // 魃魄魧魴魬魵魱鴅鴀鳻
     u"\u9D04\u9CFA\u9D07\u9E83\u9EA9\u9EBE\u58A8\u9F0F"},            // 鴄鳺鴇麃麩麾墨鼏
    // rows 8578–8623
    {8578, 16, Wood,
     u"\u5672\u5676\u58BE\u5DB1\u5EE5\u6192\u648C\u6A6D\u6A44\u6A3B"  // 噲噶墾嶱廥憒撌橭橄樻
     u"\u6F70\u6F89\u76E5\u78E1\u7ABA\u7BDD\u7BE2\u7BD9\u7CD5\u7E1E"  // 潰澉盥磡窺篝篢篙糕縞
     u"\u7E0E\u8029\u8188\u818F\u84CB\u84C7\u84AF\u8932\u8F35\u904E"  // 縎耩膈膏蓋蓇蒯褲輵過
     u"\u9108\u9339\u932E\u92FC\u9327\u9315\u9301\u9313\u982F\u9ABC"  // 鄈錹錮鋼錧錕錁錓頯骼
     u"\u9ABB\u9AFA\u9B7A\u9B95\u9D23\u9F9C"},                        // 骻髺魺鮕鴣龜
    // rows 8624–8912
    {8624, 16, Fire,
     u"\u511C\u5113\u5118\u5117\u5180\u51DD\u5291\u5679\u5665\u5663"  // 儜儓儘儗冀凝劑噹噥噣
     u"\u5660\u566D\u5678\u5664\u58C2\u58C7\u58BC\u58C8\u58C9\u5B1E"  // 噠噭噸噤壂壇墼壈壉嬞
     u"\u5B1D\u5B1A\u5BEF\u5C0E\u5DA9\u5DAF\u5E68\u5E6F\u5EE9\u5FBC"  // 嬝嬚寯導嶩嶯幨幯廩徼
     u"\u619D\u6190\u61AC\u61B0\u61AD\u619A\u619B\u61B3\u618D\u6230"  // 憝憐憬憰憭憚憛憳憍戰
     u"\u64A0\u6468\u64B0\u649E\u64A9\u64A3\u6488\u6489\u6485\u64B1"  // 撠摨撰撞撩撣撈撉撅撱
     u"\u649F\u649A\u649C\u6498\u6493\u64A2\u6574\u65A2\u66CC\u66BB"  // 撟撚撜撘撓撢整斢曌暻
     u"\u66C8\u66C6\u66BE\u66BA\u66B8\u66BD\u66C7\u6723\u6A6F\u6A49"  // 曈曆暾暺暸暽曇朣橯橉
     u"\u6A76\u6A5F\u6A50\u6A5B\u6A4F\u6A34\u6A51\u6A58\u6A54\u6A56"  // 橶機橐橛橏樴橑橘橔橖
     u"\u6A5D\u6A3C\u6A3F\u6A60\u6A62\u6B77\u6BAB\u6BC8\u6C03\u6F97"  // 橝樼樿橠橢歷殫毈氃澗
     u"\u6F87\u6F6A\u6F54\u6F61\u6F67\u6F86\u6F4F\u6F50\u6F6D\u6F57"  // 澇潪潔潡潧澆潏潐潭潗
     u"\u6F7E\u6F66\u6F6C\u6F7C\u71CE\u71B8\u71D9\u71C8\u71D0\u71C9"  // 潾潦潬潼燎熸燙燈燐燉
     u"\u71CB\u71DB\u729D\u7360\u7357\u735E\u747C\u747E\u748B\u7479"  // 燋燛犝獠獗獞瑼瑾璋瑹
     u"\u7489\u7483\u750B\u763D\u763A\u7635\u7630\u7634\u76BB\u76E7"  // 璉璃甋瘽瘺瘵瘰瘴皻盧
     u"\u77A1\u7795\u7797\u779C\u78DF\u78E0\u78E5\u78DA\u7A4B\u7A4D"  // 瞡瞕瞗瞜磟磠磥磚穋積
     u"\u7A44\u7AB7\u7AB5\u7AB1\u7AB6\u7BEB\u7BC9\u7BDE\u7BE7\u7BDC"  // 穄窷窵窱窶篫築篞篧篜
     u"\u7BE4\u7BE5\u7CD1\u7CD6\u7E0B\u7E10\u7E11\u7E1A\u7E0C\u7E22"  // 篤篥糑糖縋縐縑縚縌縢
     u"\u7E25\u7E09\u7E1D\u7F76\u8028\u817F\u818C\u8182\u8187\u818B"  // 縥縉縝罶耨腿膌膂膇膋
     u"\u81F2\u81FB\u8209\u84CF\u84C1\u8497\u8498\u84B9\u849F\u84BA"  // 臲臻舉蓏蓁蒗蒘蒹蒟蒺
     u"\u849E\u84CE\u84B8\u84A4\u84A7\u8665\u879A\u8781\u8797\u87A3"  // 蒞蓎蒸蒤蒧虥螚螁螗螣
     u"\u878F\u891F\u892A\u8927\u8921\u892D\u8926\u892F\u8C6D\u8CF4"  // 螏褟褪褧褡褭褦褯豭賴
     u"\u8CEE\u8DA7\u8E3D\u8E35\u8E36\u8E44\u8E3C\u8E40\u8E31\u8F2F"  // 賮趧踽踵踶蹄踼蹀踱輯
     u"\u9041\u903F\u9054\u9049\u903D\u9053\u90F9\u9104\u918F\u9193"  // 遁逿達遉逽道郹鄄醏醓
     u"\u918D\u931A\u9302\u9310\u92FB\u931F\u937A\u9326\u9338\u9320"  // 醍錚錂錐鋻錟鍺錦錸錠
     u"\u92FE\u9323\u9304\u933C\u9334\u9316\u932D\u92F8\u9300\u9308"  // 鋾錣錄錼錴錖錭鋸錀錈
     u"\u9314\u932A\u95CD\u95B5\u9678\u9671\u967C\u9675\u966F\u9676"  // 錔錪闍閵陸陱陼陵陯陶
     u"\u96D5\u9711\u9713\u9716\u975C\u975B\u9797\u9832\u9830\u9838"  // 雕霑霓霖靜靛鞗頲頰頸
     u"\u982D\u9835\u9839\u9912\u9916\u9915\u99E4\u99E3\u99E7\u99F1"  // 頭頵頹餒餖餕駤駣駧駱
     u"\u9AFB\u9B33\u9B90\u9B88\u9B86\u9B93\u9B80\u9D17\u9D29\u9D10"  // 髻鬳鮐鮈鮆鮓鮀鴗鴩鴐
     u"\u9D20\u9D19\u9D15\u9D12\u9E88\u9E87\u9E86\u9ED5\u9F8D"},      // 鴠鴙鴕鴒麈麇麆黕龍
    // rows 8913–8999
    {8913, 16, Earth,
     u"\u5111\u5293\u5662\u566E\u5670\u565E\u566F\u5669\u566B\u5666"  // 儑劓噢噮噰噞噯噩噫噦
     u"\u5673\u571B\u571C\u58BF\u58C5\u58BA\u90FA\u5B34\u5B21\u5DB4"  // 噳圛圜墿壅墺郺嬴嬡嶴
     u"\u5DAA\u5DA7\u5DAC\u5DAD\u6196\u61AE\u66C4\u66C0\u6A3E\u6A46"  // 嶪嶧嶬嶭憖憮曄曀樾橆
     u"\u6A32\u6BAA\u6F90\u6F69\u6F6B\u6F55\u6F7F\u71D5\u71CF\u71C1"  // 樲殪澐潩潫潕潿燕燏燁
     u"\u71DA\u71BC\u71C4\u735F\u735D\u7488\u747F\u750C\u7631\u76E6"  // 燚熼燄獟獝璈瑿甌瘱盦
     u"\u78DD\u79A6\u7A4E\u7BD4\u7E1C\u7E15\u7E08\u7E0A\u7F43\u7FB1"  // 磝禦穎篔縜縕縈縊罃羱
     u"\u7FF1\u806C\u8189\u8183\u8257\u84CA\u8442\u84AC\u84D4\u8491"  // 翱聬膉膃艗蓊葂蒬蓔蒑
     u"\u849D\u8664\u8779\u8788\u8790\u8794\u8789\u87A2\u8798\u892E"  // 蒝虤蝹螈螐螔螉螢螘褮
     u"\u891E\u89A6\u8C6B\u8CF1\u8E30\u8E34\u8EBD"},                  // 褞覦豫賱踰踴躽
};
// Lengths of 178, 46, 289 and 87 make the 600 rows. Useful fixed points when recounting are the
// last characters of the two middle runs: 龜 in row 8623, which is 8578 + 45, and 龍 in row 8912,
// which is 8624 + 288. The last row of a run is its first row plus its length less one; forgetting
// that one makes the next run start a row too late and leaves a row without a character.
static_assert(coversRows(kBlockP, 8400, 8999));

// The block opens with the last 41 of the 128 Earth characters of 16 strokes; the other 87 close
// kBlockP. It then goes through Metal and Water of 16 and on to Wood and Fire of 17. The left-hand
// 阝 counts eight, as 阜: 陳 in row 9289 has 8 + 8 = 16 and so stands under 16, not under the 11
// strokes of its written form. The right-hand 阝 is another radical, 邑, and counts seven, as in 鄉,
// which also comes to 16.
constexpr BuiltInRun kBlockQ[] = {
    // rows 9000–9040
    {9000, 16, Earth,
     u"\u8F36\u904B\u9047\u904A\u903E\u904F\u9055\u9106\u90F5\u90FC"  // 輶運遇遊逾遏違鄆郵郼
     u"\u912C\u9105\u9102\u90FE\u9103\u92FA\u930F\u930C\u9325\u9312"  // 鄬鄅鄂郾鄃鋺錏錌錥錒
     u"\u95BC\u95BE\u95B9\u95BF\u95BB\u966D\u9670\u9712\u9710\u9794"  // 閼閾閹閿閻陭陰霒霐鞔
     u"\u9824\u9913\u9918\u99EC\u99F0\u9B87\u9D1B\u9D22\u9D26\u9D25"  // 頤餓餘駬駰鮇鴛鴢鴦鴥
     u"\u9D28"},                                                      // 鴨
    // rows 9041–9316
    {9041, 16, Metal,
     u"\u5112\u5115\u5114\u51DE\u52F3\u5334\u53E1\u566A\u5671\u5677"  // 儒儕儔凞勳匴叡噪噱噷
     u"\u5659\u566C\u5668\u58C6\u58BB\u58BD\u5B19\u5B13\u5B20\u5B17"  // 噙噬器壆墻墽嬙嬓嬠嬗
     u"\u5B10\u5B78\u5DA8\u5DB5\u5DB0\u5DAE\u5DB2\u5E67\u5EE7\u5EE8"  // 嬐學嶨嶵嶰嶮嶲幧廧廨
     u"\u5F4A\u6194\u618E\u61B1\u61AF\u618C\u61AA\u61A2\u619F\u61A9"  // 彊憔憎憱憯憌憪憢憟憩
     u"\u61B2\u61A7\u61A1\u64AC\u648A\u64AE\u648F\u6499\u6490\u6496"  // 憲憧憡撬撊撮撏撙撐撖
     u"\u648B\u6492\u6495\u64B3\u6533\u657F\u657C\u66B9\u66CB\u66C9"  // 撋撒撕撳攳敿敼暹曋曉
     u"\u66CF\u6A39\u6A28\u6A55\u6A35\u6A64\u6A3D\u6A4B\u6A41\u6A4D"  // 曏樹樨橕樵橤樽橋橁橍
     u"\u6A59\u6A48\u6A69\u6A67\u6A5A\u6A66\u6A47\u6A6A\u6A61\u6B54"  // 橙橈橩橧橚橦橇橪橡歔
     u"\u6B59\u6B56\u6BA7\u6C04\u6C05\u6F78\u6F60\u6F5A\u6F8C\u6F72"  // 歙歖殧氄氅潸潠潚澌潲
     u"\u6F8D\u6F82\u6F7B\u6F52\u6F6E\u6F5F\u6F96\u6F6F\u6F5B\u6F64"  // 澍澂潻潒潮潟澖潯潛潤
     u"\u6F7A\u6F84\u6F5D\u71C0\u71C6\u71C2\u71D2\u71CA\u71B9\u71BD"  // 潺澄潝燀燆燂燒燊熹熽
     u"\u71BE\u71C3\u71D6\u71C5\u71C7\u729E\u7361\u7362\u7481\u747D"  // 熾燃燖燅燇犞獡獢璁瑽
     u"\u7485\u7480\u7486\u7487\u7580\u7632\u762F\u7633\u7638\u779B"  // 璅璀璆璇疀瘲瘯瘳瘸瞛
     u"\u77A0\u779D\u779A\u78E7\u78E2\u78E9\u78E3\u78EA\u78ED\u78EC"  // 瞠瞝瞚磧磢磩磣磪磭磬
     u"\u78DB\u79A4\u7A47\u7A4C\u7AB8\u7BDB\u7BE8\u7BE1\u7BEA\u7BE9"  // 磛禤穇穌窸篛篨篡篪篩
     u"\u7BD8\u7BF9\u7C11\u7BDF\u7CD4\u7CD7\u7E23\u7E17\u7E24\u7E13"  // 篘篹簑篟糔糗縣縗縤縓
     u"\u7E14\u7E12\u7E21\u7E1F\u7E16\u7FB2\u8186\u8256\u8258\u8259"  // 縔縒縡縟縖羲膆艖艘艙
     u"\u84D1\u84A9\u84D2\u8494\u84C0\u84C9\u84BB\u84A0\u84CD\u84CC"  // 蓑蒩蓒蒔蓀蓉蒻蒠蓍蓌
     u"\u8490\u84D7\u84C6\u84D0\u84DB\u849B\u84BC\u84C4\u84A2\u84B4"  // 蒐蓗蓆蓐蓛蒛蒼蓄蒢蒴
     u"\u849C\u84AB\u84A8\u879D\u8793\u8784\u8787\u8791\u8785\u878D"  // 蒜蒫蒨螝螓螄螇螑螅融
     u"\u8925\u8930\u892B\u8923\u892C\u89AA\u8CF3\u8CF0\u8D6E\u8D6C"  // 褥褰褫褣褬親賳賰赮赬
     u"\u8DA5\u8E42\u8E38\u8E33\u8E3F\u8E39\u8E45\u8F33\u8F32\u8F34"  // 趥蹂踸踳踿踹蹅輳輲輴
     u"\u8F38\u8F2E\u9052\u9042\u9044\u9050\u90FB\u9109\u9100\u9192"  // 輸輮遒遂遄遐郻鄉鄀醒
     u"\u9191\u9322\u930E\u92F7\u9324\u92FF\u932B\u9321\u9319\u9329"  // 醑錢錎鋷錤鋿錫錡錙錩
     u"\u931D\u92B9\u932F\u9306\u92F9\u931E\u95B6\u9677\u9673\u966C"  // 錝銹錯錆鋹錞閶陷陳陬
     u"\u96D4\u970B\u970E\u9799\u9798\u97F0\u9910\u9917\u99E9\u99EA"  // 雔霋霎鞙鞘韰餐餗駩駪
     u"\u99E5\u9AB9\u9AF6\u9AF9\u9AF7\u9B7B\u9B7C\u9B82\u9D1F\u9D1D"  // 駥骹髶髹髷魻魼鮂鴟鴝
     u"\u9D1E\u9EAE\u9ED4\u9ED6\u9F12\u9F3D"},                        // 鴞麮黔黖鼒鼽
    // rows 9317–9485
    {9317, 16, Water,
     u"\u5110\u511A\u51AA\u58C1\u596E\u5B16\u5B1B\u5B14\u5BF0\u5E66"  // 儐儚冪壁奮嬖嬛嬔寰幦
     u"\u5EE6\u5F4B\u6189\u618A\u6193\u6191\u61A8\u61A4\u61AB\u64B2"  // 廦彋憉憊憓憑憨憤憫撲
     u"\u64AD\u64AB\u64A5\u6497\u66CA\u6A3A\u6A5E\u6A4E\u6A6B\u6A38"  // 播撫撥撗曊樺橞橎橫樸
     u"\u6A68\u6B55\u6BC7\u6C06\u6F94\u6F8B\u6F7D\u6F63\u6F51\u6F58"  // 橨歕毇氆澔澋潽潣潑潘
     u"\u6F62\u6FC6\u6F92\u6F93\u6F53\u6F85\u6F77\u6F95\u6F8E\u6F76"  // 潢濆澒澓潓澅潷澕澎潶
     u"\u71DC\u71BF\u71D8\u71D4\u735A\u735B\u748A\u74E2\u750D\u763C"  // 燜熿燘燔獚獛璊瓢甍瘼
     u"\u762D\u77A5\u7799\u77A2\u779E\u77A3\u779F\u78DE\u78E8\u7A48"  // 瘭瞥瞙瞢瞞瞣瞟磞磨穈
     u"\u7A46\u7BE3\u7BD5\u7BE6\u7BDA\u7CD0\u7CD2\u7E0F\u7E1B\u7E20"  // 穆篣篕篦篚糐糒縏縛縠
     u"\u7E0D\u7F75\u7F77\u7FF0\u7FEE\u7FEF\u802A\u818D\u8180\u818A"  // 縍罵罷翰翮翯耪膍膀膊
     u"\u8255\u84B1\u8499\u84C2\u84A1\u84D3\u84BF\u84AA\u849A\u84B6"  // 艕蒱蒙蓂蒡蓓蒿蒪蒚蒶
     u"\u84D6\u84B2\u84B0\u8663\u879E\u8783\u8796\u879B\u879C\u879F"  // 蓖蒲蒰虣螞螃螖螛螜螟
     u"\u8792\u8861\u8929\u8931\u8922\u89F1\u8CF5\u8E3E\u8E41\u8F37"  // 螒衡褩褱褢觱賵踾蹁輷
     u"\u8F3B\u8F39\u8FA8\u8FA6\u904D\u9051\u903C\u9107\u9101\u90FF"  // 輻輹辨辦遍遑逼鄇鄁郿
     u"\u9190\u930B\u931B\u9333\u9346\u930D\u9335\u9336\u9309\u95BA"  // 醐錋錛錳鍆錍錵錶錉閺
     u"\u95BD\u966A\u966B\u9674\u970D\u970F\u9766\u97F8\u9837\u983B"  // 閽陪陫陴霍霏靦韸頷頻
     u"\u9914\u9911\u999E\u99ED\u99E2\u99EE\u9AB8\u9ABF\u9B28\u9B7D"  // 餔餑馞駭駢駮骸骿鬨魽
     u"\u9B91\u9B92\u9B7E\u9B85\u9D18\u9D14\u9EAD\u9ED8\u9EFA"},      // 鮑鮒魾鮅鴘鴔麭默黺
    // rows 9486–9528
    {9486, 17, Wood,
     u"\u58D2\u5C37\u61C7\u64C3\u64D6\u6A9C\u6FAE\u6FC4\u7366\u736A"  // 壒尷懇擃擖檜澮濄獦獪
     u"\u77B6\u77B0\u7ABE\u7C0B\u7C06\u7C02\u7C00\u7CE0\u8195\u81E9"  // 瞶瞰窾簋簆簂簀糠膕臩
     u"\u852E\u8509\u853B\u8667\u87C8\u89AF\u8CFC\u8F42\u9058\u935E"  // 蔮蔉蔻虧蟈覯購轂遘鍞
     u"\u9377\u9347\u934B\u95CA\u979A\u9846\u9928\u9998\u9ABE\u9BAF"  // 鍷鍇鍋闊鞚顆館馘骾鮯
     u"\u9BAD\u9D30\u9D3F"},                                          // 鮭鴰鴿
    // rows 9529–9599
    {9529, 17, Fire,
     u"\u5121\u5120\u5122\u5125\u52F4\u52F5\u568D\u5681\u568C\u5680"  // 儡儠儢儥勴勵嚍嚁嚌嚀
     u"\u5683\u568F\u58CF\u58D4\u5B32\u5B27\u5B2F\u5B23\u5B25\u5B2D"  // 嚃嚏壏壔嬲嬧嬯嬣嬥嬭
     u"\u5B7B\u5C68\u5DBA\u61BA\u61CD\u61BC\u61BF\u61C2\u64BE\u64BB"  // 孻屨嶺憺懍憼憿懂撾撻
     u"\u64DA\u64C2\u64F3\u64C4\u64CA\u64D4\u64CF\u64CB\u64BF\u6582"  // 據擂擳擄擊擔擏擋撿斂
     u"\u6580\u66D2\u6A91\u6AA1\u6A95\u6A9F\u6A9E\u6ADB\u6A81\u6A7F"  // 斀曒檑檡檕檟檞櫛檁橿
     u"\u6AA4\u6A9B\u6AA2\u6A94\u6A80\u6B5B\u6BAE\u6BAD\u6C08\u6FC3"  // 檤檛檢檔檀歛殮殭氈濃
     u"\u6FBD\u6FCC\u6FB9\u6FCE\u6FB0\u7004\u6FC8\u6FA2\u6F5E\u6FAA"  // 澽濌澹濎澰瀄濈澢潞澪
     u"\u6FC0"},                                                      // 激
};
// Five runs of 41, 276, 169, 43 and 71 characters make up 600, starting at 9000, 9041, 9317, 9486
// and 9529. The last of them ends with 激 alone on its line, in row 9529 + 70 = 9599. A line with
// one character is no mistake of layout: it is what remains after the full tens, and filling it up
// from the following table would push the run past the block's last row.
static_assert(coversRows(kBlockQ, 9000, 9599));

// All four runs have 17 strokes, so only the element tells them apart; the Fire run adds 195 rows
// to the 71 at the end of kBlockQ. Characters of one radical are not always neighbours in code
// order: U+844E in row 9612 lies between U+7498 and U+7497. A radical's full form explains the
// counts again: 陽 in row 9884 has 8 for 阜 and 9 for the rest, 17, and 蔣 has 6 for 艸 and 11 for the
// rest, also 17.
constexpr BuiltInRun kBlockR[] = {
    // rows 9600–9794
    {9600, 17, Fire,
     u"\u6FA7\u6FB1\u6FB8\u6FC1\u6FC2\u71ED\u71E4\u7235\u7367\u7368"  // 澧澱澸濁濂燭燤爵獧獨
     u"\u7492\u7498\u844E\u7497\u749F\u74A1\u74A3\u7510\u7584\u7642"  // 璒璘葎璗璟璡璣甐疄療
     u"\u7649\u7643\u7646\u76E9\u76EA\u77AA\u77B5\u77B7\u77B3\u77AD"  // 癉癃癆盩盪瞪瞵瞷瞳瞭
     u"\u77EF\u78F9\u78F4\u78EF\u7901\u78FE\u78F7\u7905\u79AB\u79A8"  // 矯磹磴磯礁磾磷礅禫禨
     u"\u7A5B\u7A5A\u7A56\u7A5C\u7ABF\u7BF1\u7C0E\u7C10\u7C0A\u7C0F"  // 穛穚穖穜窿篱簎簐簊簏
     u"\u7BF4\u7C0D\u7BFF\u7CE8\u7E37\u7E2D\u7E3A\u9848\u7E36\u7E3E"  // 篴簍篿糨縷縭縺顈縶績
     u"\u7E32\u7E33\u7F79\u7FF4\u802C\u806F\u819E\u81A0\u819F\u819B"  // 縲縳罹翴耬聯膞膠膟膛
     u"\u8199\u81A3\u81A2\u81E8\u825C\u825B\u8271\u8526\u852A\u84EE"  // 膙膣膢臨艜艛艱蔦蔪蓮
     u"\u84FC\u84EB\u84FB\u8506\u851E\u8520\u84EA\u8523\u84FE\u84E7"  // 蓼蓫蓻蔆蔞蔠蓪蔣蓾蓧
     u"\u850D\u850B\u8502\u84F3\u8517\u84F7\u8528\u8515\u87B2\u87B0"  // 蔍蔋蔂蓳蔗蓷蔨蔕螲螰
     u"\u87BB\u87BF\u87C9\u87BA\u87BD\u87C2\u87D1\u87C5\u87AB\u87AE"  // 螻螿蟉螺螽蟂蟑蟅螫螮
     u"\u87B3\u87C4\u87B9\u8935\u8936\u8938\u8933\u89AC\u8CFA\u8D6F"  // 螳蟄螹褵褶褸褳覬賺赯
     u"\u8E48\u8E53\u8E4E\u8E50\u8E47\u8E4B\u8E4D\u8F43\u8F3E\u905E"  // 蹈蹓蹎蹐蹇蹋蹍轃輾遞
     u"\u9062\u905B\u905D\u91A3\u91A1\u9358\u9375\u934E\u934A\u938F"  // 遢遛遝醣醡鍘鍵鍎鍊鎏
     u"\u937B\u9363\u937E\u937C\u93AF\u935B\u9349\u934D\u9357\u95CC"  // 鍻鍣鍾鍼鎯鍛鍉鍍鍗闌
     u"\u968A\u9684\u968E\u9686\u9689\u96B8\u9718\u971D\u97A0\u97A1"  // 隊隄階隆隉隸霘霝鞠鞡
     u"\u979D\u979C\u9841\u98B6\u991E\u9924\u991F\u99F6\u99FF\u99FE"  // 鞝鞜顁颶餞餤餟駶駿駾
     u"\u99FA\u99FC\u9AFD\u9B01\u9B9A\u9BAB\u9BA5\u9BA6\u9BA4\u9BA2"  // 駺駼髽鬁鮚鮫鮥鮦鮤鮢
     u"\u9BA1\u9D43\u9D38\u9D37\u9D36\u9D45\u9D41\u9D2D\u9E8D\u9E89"  // 鮡鵃鴸鴷鴶鵅鵁鴭麍麉
     u"\u9EC8\u9ECF\u9EDB\u9EDE\u9F4B"},                              // 黈黏黛點齋
    // rows 9795–9906
    {9795, 17, Earth,
     u"\u512A\u567E\u58D3\u5B2E\u5B30\u5BF2\u5BF1\u5DBD\u5DB7\u5DBC"  // 優噾壓嬮嬰寲寱嶽嶷嶼
     u"\u5FBB\u61CA\u61B6\u61C9\u61CC\u64DB\u64C1\u64D9\u6581\u66D6"  // 徻懊憶應懌擛擁擙斁曖
     u"\u6A83\u6A90\u6A8D\u6AA5\u6FB3\u6FBA\u6FA6\u6FAD\u6F9E\u6FB2"  // 檃檐檍檥澳澺澦澭澞澲
     u"\u71E0\u71E1\u71F0\u71F1\u71DF\u7512\u764C\u77B1\u77B4\u7C03"  // 燠燡燰燱營甒癌瞱瞴簃
     u"\u7BFD\u7E4C\u7E47\u7E44\u7E2F\u7F7B\u7FFC\u7FF3\u8071\u8529"  // 篽繌繇繄縯罻翼翳聱蔩
     u"\u84FA\u84F6\u852D\u84F2\u84E9\u851A\u84F9\u852B\u851C\u84AE"  // 蓺蓶蔭蓲蓩蔚蓹蔫蔜蒮
     u"\u87BE\u87B8\u87C3\u87AF\u893D\u8C71\u8CF9\u8F45\u8F40\u8F3F"  // 螾螸蟃螯褽豱賹轅轀輿
     u"\u9059\u9060\u9114\u9116\u919E\u919F\u91A0\u9354\u9371\u9361"  // 遙遠鄔鄖醞醟醠鍔鍱鍡
     u"\u935A\u934F\u95C5\u95C8\u95C7\u95C9\u9685\u9688\u9687\u967D"  // 鍚鍏闅闈闇闉隅隈隇陽
     u"\u9683\u9719\u9720\u97D5\u9843\u984A\u9927\u9929\u991A\u99A3"  // 隃霙霠韕顃顊餧餩餚馣
     u"\u9A03\u9BA0\u9BAA\u9B9E\u9D2E\u9D2F\u9D31\u9D33\u9EDD\u9EFF"  // 騃鮠鮪鮞鴮鴯鴱鴳黝黿
     u"\u9F24\u9FA0"},                                                // 鼤龠
    // rows 9907–10135
    {9907, 17, Metal,
     u"\u511F\u5129\u5132\u5690\u567F\u5685\u5693\u5687\u58CE\u58D6"  // 償儩儲嚐噿嚅嚓嚇壎壖
     u"\u5B2C\u5B28\u5B26\u5B7A\u5DB8\u5E6C\u61B4\u61B8\u61C6\u61C8"  // 嬬嬨嬦孺嶸幬憴憸懆懈
     u"\u61C5\u61C3\u6232\u64C7\u64C9\u64D2\u64BD\u64CE\u64C5\u64CD"  // 懅懃戲擇擉擒撽擎擅操
     u"\u65B6\u6A96\u6A8E\u6A85\u6A84\u6A87\u6AA3\u6AA8\u6A7E\u6A8C"  // 斶檖檎檅檄檇檣檨橾檌
     u"\u6A89\u6A9A\u6AA0\u6B5C\u6BDA\u6C09\u6FCF\u6FC7\u6FA1\u6FB6"  // 檉檚檠歜毚氉濏濇澡澶
     u"\u6FAC\u6FBF\u6FA4\u6FCD\u6FA9\u6FA0\u6FC9\u6FA5\u6FA8\u6FAF"  // 澬澿澤濍澩澠濉澥澨澯
     u"\u6FCB\u71E2\u71E8\u71E5\u71EE\u71F2\u71E6\u71E7\u7246\u736B"  // 濋燢燨燥燮燲燦燧牆獫
     u"\u736C\u7365\u7495\u7494\u749A\u7511\u7647\u77AC\u77B2\u77AB"  // 獬獥璕璔璚甑癇瞬瞲瞫
     u"\u77A7\u77F0\u7904\u78F3\u78FD\u78FC\u7902\u78F2\u79A7\u79AA"  // 瞧矰礄磳磽磼礂磲禧禪
     u"\u7A57\u7A58\u7AC0\u7AC1\u7C07\u7C0C\u7C05\u7C01\u7C09\u7BE0"  // 穗穘竀竁簇簌簅簁簉篠
     u"\u7BF8\u7CDD\u7CDF\u7CD9\u7E48\u7E29\u7E45\u7E3D\u7E2E\u7E34"  // 篸糝糟糙繈縩繅總縮縴
     u"\u7E40\u7E3C\u7E31\u7E42\u7E3F\u7E30\u7F44\u7F45\u7F7A\u8072"  // 繀縼縱繂縿縰罄罅罺聲
     u"\u8073\u8070\u8197\u819D\u825A\u8519\u8516\u851F\u84FF\u8518"  // 聳聰膗膝艚蔙蔖蔟蓿蔘
     u"\u850F\u84EF\u850E\u852C\u8512\u8575\u850C\u852F\u8531\u84F4"  // 蔏蓯蔎蔬蔒蕵蔌蔯蔱蓴
     u"\u8525\u84F0\u8521\u84E8\u87C0\u87B4\u87BC\u87AA\u87AD\u87AC"  // 蔥蓰蔡蓨蟀螴螼螪螭螬
     u"\u87CB\u87CC\u87B6\u893B\u8937\u8942\u8941\u893C\u8944\u89F2"  // 蟋蟌螶褻褷襂襁褼襄觲
     u"\u8C3F\u8C4F\u8C6F\u8CF8\u8CFD\u8DA8\u8E49\u8E4A\u8E4C\u8F44"  // 谿豏豯賸賽趨蹉蹊蹌轄
     u"\u905C\u9063\u910F\u910B\u9110\u9112\u9111\u910E\u919B\u9199"  // 遜遣鄏鄋鄐鄒鄑鄎醛醙
     u"\u919D\u919C\u9318\u9849\u9364\u9350\u9352\u9356\u9365\u935C"  // 醝醜錘顉鍤鍐鍒鍖鍥鍜
     u"\u9379\u934C\u9380\u9355\u936C\u9376\u95C0\u95CB\u95B7\u95C3"  // 鍹鍌鎀鍕鍬鍶闀闋閷闃
     u"\u968B\u967E\u9672\u9680\u96D6\u971E\u971C\u97D4\u97F1\u9845"  // 隋陾陲隀雖霞霜韔韱顅
     u"\u9921\u99FD\u99F4\u99F8\u99F7\u9A01\u9A02\u9AFE\u9B48\u9BA8"  // 餡駽駴駸駷騁騂髾魈鮨
     u"\u9BAE\u9B9B\u9D40\u9D42\u9D3D\u7FF5\u9EDC\u9EDA\u9F54"},      // 鮮鮛鵀鵂鴽翵黜黚齔
    // rows 10136–10199
    {10136, 17, Water,
     u"\u5124\u5126\u568E\u5686\u5682\u5684\u58D1\u58D5\u5B24\u5B2A"  // 儤儦嚎嚆嚂嚄壑壕嬤嬪
     u"\u5E6A\u5E6B\u5F4C\u5FBD\u5FBE\u61B5\u61BE\u61CB\u61C1\u64D8"  // 幪幫彌徽徾憵憾懋懁擘
     u"\u64D0\u64BC\u64D7\u6583\u65DA\u6A97\u6A92\u6A93\u6AA6\u6FB4"  // 擐撼擗斃旚檗檒檓檦澴
     u"\u6FAB\u6FBC\u6FA3\u6FCA\u71EC\u71F4\u7369\u74A0\u749C\u749E"  // 澫澼澣濊燬燴獩璠璜璞
     u"\u750F\u7648\u76A4\u77A8\u78FB\u78FA\u7A54\u7BF2\u7BFE\u7BF3"  // 甏癈皤瞨磻磺穔篲篾篳
     u"\u7BF7\u7BF0\u7BFB\u7CDC\u7CE2\u7CDE\u7E2A\u7E41\u7E49\u7E35"  // 篷篰篻糜糢糞縪繁繉縵
     u"\u7E39\u7E46\u7E38\u7E2B"},                                    // 縹繆縸縫
};
// The sum is 195 + 112 + 229 + 64 = 600, with starts at 9600, 9795, 9907 and 10136. As the four
// runs share one stroke count, a start that is wrong by one is easy to miss by eye: the character
// at the seam would keep its 17 strokes and only its element would belong to the neighbour. 齔 in
// row 10135 is the last Metal character and 儤 in row 10136 the first Water one.
static_assert(coversRows(kBlockR, 9600, 10199));

// After the rest of the 17-stroke Water characters, this table holds the 18-stroke ones from Wood
// to the first 70 of Water. The jade radical counts five, as 玉, although it is written with four
// strokes as 王: 環 in row 10759 has 5 + 13 = 18. The spirit radical counts five as 示, so 禮 in row
// 10361 has 5 + 13 = 18 as well. Whoever compares these numbers with a modern stroke count will
// find them higher in many such rows, and that is the rule of the table.
constexpr BuiltInRun kBlockS[] = {
    // rows 10200–10273
    {10200, 17, Water,
     u"\u7E3B\u7E43\u7F7C\u7FF2\u819C\u819A\u8198\u8511\u84FD\u84EC"  // 縻繃罼翲膜膚膘蔑蓽蓬
     u"\u853D\u8508\u8530\u850A\u8513\u8544\u8500\u8514\u851D\u8524"  // 蔽蔈蔰蔊蔓蕄蔀蔔蔝蔤
     u"\u8527\u8668\u87B7\u87C6\u87DE\u87D2\u87CA\u87B5\u8952\u893E"  // 蔧虨螷蟆蟞蟒蟊螵襒褾
     u"\u89AE\u89AD\u89F3\u8C41\u8C70\u8C73\u8C72\u8CFB\u910D\u9117"  // 覮覭觳豁豰豳豲賻鄍鄗
     u"\u91A2\u919A\u936A\u9360\u9370\u9382\u9383\u936D\u9359\u9351"  // 醢醚鍪鍠鍰鎂鎃鍭鍙鍑
     u"\u9328\u9367\u95C6\u968D\u971F\u979E\u97D3\u9844\u991B\u9925"  // 錨鍧闆隍霟鞞韓顄餛餥
     u"\u99A1\u99F9\u99FB\u9AFC\u9D67\u9D3E\u9D3B\u9E8A\u9E8B\u9EB0"  // 馡駹駻髼鵧鴾鴻麊麋麰
     u"\u9EFB\u9F22\u9F23\u9F3E"},                                    // 黻鼢鼣鼾
    // rows 10274–10304
    {10274, 18, Wood,
     u"\u58D9\u61D6\u64F1\u6ABA\u6AC3\u6AC6\u6ABB\u6B5E\u6B78\u6FF2"  // 壙懖擱檺櫃櫆檻歞歸濲
     u"\u74AD\u7650\u76EC\u77BD\u7C23\u8075\u8562\u8E5E\u93A7\u9398"  // 璭癐盬瞽簣聵蕢蹞鎧鎘
     u"\u95D3\u9694\u9691\u96DA\u9851\u9A0D\u9A09\u9AC1\u9BC0\u9BC1"  // 闓隔隑雚顑騍騉髁鯀鯁
     u"\u9D5F"},                                                      // 鵟
    // rows 10305–10485
    {10305, 18, Fire,
     u"\u5131\u512E\u5695\u5699\u58D8\u5B3C\u5C69\u5C6A\u5DC0\u61E5"  // 儱儮嚕嚙壘嬼屩屪巀懥
     u"\u61DF\u61E6\u61E7\u6234\u64E3\u64E2\u64EC\u64E0\u64F0\u65B7"  // 懟懦懧戴擣擢擬擠擰斷
     u"\u6AB8\u6AC2\u6AE1\u6AAE\u6AAF\u6AC5\u6FEC\u6FEF\u6FD8\u6FE7"  // 檸櫂櫡檮檯櫅濬濯濘濧
     u"\u6FDF\u6FDC\u6FEB\u6FE4\u71FC\u7201\u71FE\u7373\u7370\u74AB"  // 濟濜濫濤燼爁燾獳獰璫
     u"\u7490\u74A5\u7514\u7658\u765A\u765C\u7657\u7664\u76A6\u76BD"  // 璐璥甔癘癚癜癗癤皦皽
     u"\u77BB\u77BC\u78FF\u790C\u7913\u7911\u79AE\u7A60\u7C1E\u7C26"  // 瞻瞼磿礌礓礑禮穠簞簦
     u"\u7C1C\u7C29\u7C1F\u7C1D\u7C21\u7CE7\u7E54\u7E5A\u7E57\u7F48"  // 簜簩簟簝簡糧織繚繗罈
     u"\u7F7D\u7F7F\u7FF7\u8077\u8076\u81B1\u81A7\u81A6\u81AB\u81B2"  // 罽罿翷職聶膱膧膦膫膲
     u"\u81A9\u820A\u825F\u8551\u855D\u8549\u856B\u855B\u8540\u8568"  // 膩舊艟蕑蕝蕉蕫蕛蕀蕨
     u"\u8547\u853E\u8569\u87ED\u87E4\u87DF\u87E7\u87E8\u87DC\u87D8"  // 蕇蔾蕩蟭蟤蟟蟧蟨蟜蟘
     u"\u87D9\u87E3\u8949\u894B\u894C\u89B2\u8C42\u8D05\u8D04\u8E5B"  // 蟙蟣襉襋襌覲豂贅贄蹛
     u"\u8E57\u8E62\u8E5A\u8E60\u8E54\u8E5F\u8E65\u8F46\u8F47\u8F49"  // 蹗蹢蹚蹠蹔蹟蹥轆轇轉
     u"\u906E\u9067\u906F\u9070\u911F\u911D\u9123\u91A8\u91AC\u91AA"  // 遮遧遯遰鄟鄝鄣醨醬醪
     u"\u91D0\u93B3\u938C\u93A6\u939D\u93B2\u93AE\u9392\u9395\u93B5"  // 釐鎳鎌鎦鎝鎲鎮鎒鎕鎵
     u"\u9389\u93A5\u95D1\u95D2\u95D0\u96E2\u96DE\u9724\u97AB\u97AC"  // 鎉鎥闑闒闐離雞霤鞫鞬
     u"\u97AE\u9853\u984C\u9930\u992E\u992A\u9A06\u9A0A\u9A05\u9A04"  // 鞮顓題餰餮餪騆騊騅騄
     u"\u9A0B\u9B04\u9B4B\u9B4E\u9BFD\u9BB5\u9BBF\u9BD3\u9BB6\u9BC9"  // 騋鬄魋魎鯽鮵鮿鯓鮶鯉
     u"\u9D4A\u9D58\u9D5B\u9D5A\u9D4B\u9D51\u9D59\u9D5C\u9F15\u9F28"  // 鵊鵘鵛鵚鵋鵑鵙鵜鼕鼨
     u"\u9F4C"},                                                      // 齌
    // rows 10486–10558
    {10486, 18, Earth,
     u"\u5698\u569A\u5F5D\u61E8\u64EB\u64E8\u6594\u66DC\u6AB9\u6ABD"  // 嚘嚚彝懨擫擨斔曜檹檽
     u"\u6AAD\u6B5F\u6BC9\u6FED\u6FE3\u6FE6\u6FF0\u71FF\u74A6\u7515"  // 檭歟毉濭濣濦濰燿璦甕
     u"\u7653\u7652\u7912\u7E58\u81B4\u825E\u8565\u856A\u8553\u8555"  // 癓癒礒繘膴艞蕥蕪蕓蕕
     u"\u854D\u8545\u87EB\u87A4\u8D00\u9068\u911E\u9118\u9122\u91A7"  // 蕍蕅蟫螤贀遨鄞鄘鄢醧
     u"\u91AB\u93B1\u9391\u93A2\u93B0\u93A3\u9697\u9695\u9698\u9692"  // 醫鎱鎑鎢鎰鎣隗隕隘隒
     u"\u96DD\u9723\u97A5\u97D9\u97FA\u9852\u984D\u984F\u984E\u98BA"  // 雝霣鞥韙韺顒額顏顎颺
     u"\u9935\u9B4A\u9B4F\u9B4D\u9BC7\u9BC3\u9BBD\u9D5D\u9D4C\u9D52"  // 餵魊魏魍鯇鯃鮽鵝鵌鵒
     u"\u9E8C\u9EDF\u9F2C"},                                          // 麌黟鼬
    // rows 10559–10729
    {10559, 18, Metal,
     u"\u512D\u53E2\u56AE\u5B38\u5DC2\u5E6E\u61E4\u61E0\u61D8\u6233"  // 儭叢嚮嬸巂幮懤懠懘戳
     u"\u64E9\u64E6\u64E4\u66D9\u66D8\u66DB\u6AB6\u6FE1\u6FDD\u6FD5"  // 擩擦擤曙曘曛檶濡濝濕
     u"\u6F80\u6FE8\u6FE2\u6FF4\u71FB\u7203\u71FD\u71F9\u71F8\u736F"  // 澀濨濢濴燻爃燽燹燸獯
     u"\u736E\u74B1\u74AA\u74A8\u74B2\u74A9\u7659\u77C2\u77BF\u790E"  // 獮璱璪璨璲璩癙矂瞿礎
     u"\u7910\u79AD\u7A5F\u7A61\u7AC5\u7AC4\u7C25\u7C2B\u7C2A\u7C28"  // 礐禭穟穡竅竄簥簫簪簨
     u"\u7C2D\u7E5E\u7E51\u7E60\u7E61\u7E56\u7E52\u7E5C\u7E53\u7E55"  // 簭繞繑繠繡繖繒繜繓繕
     u"\u7E5F\u7F7E\u7FF9\u81B5\u81B7\u81AE\u81B3\u81AC\u8548\u854E"  // 繟罾翹膵膷膮膳膬蕈蕎
     u"\u8564\u856C\u855E\u856E\u8541\u854A\u8558\u8560\u856D\u8571"  // 蕤蕬蕞蕮蕁蕊蕘蕠蕭蕱
     u"\u8546\u8566\u858C\u8556\u8563\u8669\u87F2\u8801\u87D7\u87F4"  // 蕆蕦薌蕖蕣虩蟲蠁蟗蟴
     u"\u87EF\u87EC\u87DD\u87D3\u87E2\u87F3\u8953\u8951\u8950\u89F4"  // 蟯蟬蟝蟓蟢蟳襓襑襐觴
     u"\u8C75\u8D02\u8CFE\u8E64\u8E67\u8E5C\u8E59\u8E56\u8E5D\u8E61"  // 豵贂賾蹤蹧蹜蹙蹖蹝蹡
     u"\u8EC0\u8F48\u8F4D\u906D\u9073\u9077\u9069\u906B\u9121\u911B"  // 軀轈轍遭遳遷適遫鄡鄛
     u"\u91AF\u93A8\u9397\u9394\u939F\u938E\u93AA\u9396\u93B4\u939A"  // 醯鎨鎗鎔鎟鎎鎪鎖鎴鎚
     u"\u938D\u9399\u93A1\u9388\u95D5\u95D6\u96DB\u96DF\u96D9\u96DC"  // 鎍鎙鎡鎈闕闖雛雟雙雜
     u"\u97A3\u97A2\u97A6\u97D6\u97D7\u97D8\u98B8\u9933\u9A0E\u9A0F"  // 鞣鞢鞦韖韗韘颸餳騎騏
     u"\u9A07\u9ADC\u9B06\u9B03\u9B08\u9B29\u9B35\u9B4C\u9BC4\u9BCA"  // 騇髜鬆鬃鬈鬩鬵魌鯄鯊
     u"\u9BC8\u9BB9\u9D54\u9D57\u9E8E\u9EE0\u9F01\u9F00\u9F2A\u9F29"  // 鯈鮹鵔鵗麎黠鼁鼀鼪鼩
     u"\u9F2B"},                                                      // 鼫
    // rows 10730–10799
    {10730, 18, Water,
     u"\u569D\u569C\u5697\u5970\u5E6D\u61E3\u61DE\u64ED\u64EF\u65DB"    // 嚝嚜嚗奰幭懣懞擭擯旛
     u"\u66DA\u6726\u6AB4\u6AAC\u6AC7\u6AB3\u6AB7\u6BAF\u6C0B\u6FE0"    // 曚朦檴檬櫇檳檷殯氋濠
     u"\u6FEE\u6FF1\u6FE9\u6FDB\u6FF7\u6FDE\u6FD4\u7372\u74A7\u74B0"    // 濮濱濩濛濷濞濔獲璧環
     u"\u74AF\u7513\u7656\u77BA\u7909\u7914\u79AC\u7A62\u7C20\u7C22"    // 璯甓癖瞺礉礔禬穢簠簢
     u"\u7C30\u7C27\u7C19\u7E59\u7E50\u7E62\u7E63\u7FB5\u7FB3\u7FF8"    // 簰簧簙繙繐繢繣羵羳翸
     u"\u7FFB\u81B9\u81A8\u81B0\u8567\u8561\u8559\u8554\u8543\u87DB"    // 翻膹膨膰蕧蕡蕙蕔蕃蟛
     u"\u87D4\u87E6\u87E0\u87E5\u87EA\u8946\u894F\u8986\u8C50\u8E55"},  // 蟔蟦蟠蟥蟪襆襏覆豐蹕
};
// Six runs of 74, 31, 181, 73, 171 and 70 characters give 600; they start at 10200, 10274, 10305,
// 10486, 10559 and 10730. The Wood and Earth runs end in lines of one and three characters, 鵟 in
// row 10304 and 鼬 in row 10558, so a recount should look at those short lines first. The last run
// stops in row 10799 on a full line, which here marks the end of the block and not the end of the
// 18-stroke Water characters: 47 more follow.
static_assert(coversRows(kBlockS, 10200, 10799));

// The 20-stroke Fire characters at the end are cut into three runs because of one row. 嚨 in row
// 11388 has 19 strokes, three for 口 and sixteen for 龍, and stands between 嚲 and 壣, which have 20.
// Joining the three runs into one would give 嚨 the wrong count. The row order is therefore not
// strictly the order of strokes, and a search by strokes may not stop at the first higher count. 鄭
// in row 11008 shows the 邑 radical: 7 + 12 = 19.
constexpr BuiltInRun kBlockT[] = {
    // rows 10800–10846
    {10800, 18, Water,
     u"\u8E69\u8E66\u8E63\u8F4B\u9119\u9120\u911A\u9124\u911C\u91A5"  // 蹩蹦蹣轋鄙鄠鄚鄤鄜醥
     u"\u938A\u939E\u93A4\u939B\u93AC\u93B7\u95D4\u9693\u96D7\u96D8"  // 鎊鎞鎤鎛鎬鎷闔隓雗雘
     u"\u9725\u9722\u97AD\u97A4\u97A8\u97AA\u97F9\u9850\u992B\u992D"  // 霥霢鞭鞤鞨鞪韹顐餫餭
     u"\u9932\u9931\u992C\u992F\u99A5\u9A11\u9AC0\u9B05\u9BB8\u9BC6"  // 餲餱餬餯馥騑髀鬅鮸鯆
     u"\u9D56\u9D53\u9D60\u9D4F\u9F16\u9F25\u9F55"},                  // 鵖鵓鵠鵏鼖鼥齕
    // rows 10847–10883
    {10847, 19, Wood,
     u"\u61ED\u64F4\u65DD\u66E0\u6ADC\u7014\u720C\u7377\u74C2\u7C33"  // 懭擴旝曠櫜瀔爌獷瓂簳
     u"\u7C3B\u7C3C\u7FB9\u81BC\u81BE\u81CC\u8596\u85A7\u85A3\u8958"  // 簻簼羹膼膾臌薖薧薣襘
     u"\u93D7\u93C2\u93EE\u95DC\u95DA\u9729\u97DF\u97DD\u985D\u98BD"  // 鏗鏂鏮關闚霩韟韝顝颽
     u"\u993D\u9A27\u9A24\u9AC2\u9BE4\u9D8A\u9F57"},                  // 餽騧騤髂鯤鶊齗
    // rows 10884–11070
    {10884, 19, Fire,
     u"\u56AA\u56A6\u56A7\u58DF\u58E2\u58DA\u5912\u5B3E\u5DC3\u5EEC"  // 嚪嚦嚧壟壢壚夒嬾巃廬
     u"\u5FBF\u61EB\u61F0\u64F8\u64F7\u64FC\u64FD\u6506\u64FF\u64F2"  // 徿懫懰擸擷擼擽攆擿擲
     u"\u6584\u66DE\u6AD0\u6AD3\u6ADF\u6AEB\u6AE7\u6AD1\u6ACD\u6ADA"  // 斄曞櫐櫓櫟櫫櫧櫑櫍櫚
     u"\u6ADD\u6BB0\u6C0C\u6FFC\u7006\u6FFF\u6FFA\u6FFB\u700F\u7026"  // 櫝殰氌濼瀆濿濺濻瀏瀦
     u"\u6FFE\u7258\u72A1\u72A3\u72A2\u7376\u7375\u74BE\u74B6\u7586"  // 濾牘犡犣犢獶獵璾璶疆
     u"\u7660\u791B\u79B0\u79B1\u7A67\u7A68\u7C3E\u7C40\u7C2C\u7C39"  // 癠礛禰禱穧穨簾籀簬簹
     u"\u7E73\u7E68\u7E72\u7E6D\u7E77\u7FB7\u7FB8\u8078\u81C0\u81BB"  // 繳繨繲繭繷羷羸聸臀膻
     u"\u81BF\u81BD\u81C7\u81C9\u81C4\u8261\u8263\u857E\u85A2\u857A"  // 膿膽臇臉臄艡艣蕾薢蕺
     u"\u859D\u859F\u85A6\u858A\u8557\u8576\u8595\u85A1\u859A\u8599"  // 薝薟薦薊蕗蕶薕薡薚薙
     u"\u8590\u858D\u8591\u8598\u87FC\u880B\u87F7\u8803\u880A\u895F"  // 薐薍薑薘蟼蠋蟷蠃蠊襟
     u"\u895B\u8957\u8962\u8960\u895D\u89B6\u89F6\u8D09\u8E6A\u8E78"  // 襛襗襢襠襝覶觶贉蹪蹸
     u"\u8E76\u8E72\u8E6C\u8EC2\u8F4E\u8F4F\u8F54\u8F51\u8FB4\u9074"  // 蹶蹲蹬軂轎轏轔轑辴遴
     u"\u907C\u9086\u9132\u9130\u912D\u9127\u91AE\u91B0\u93D5\u93C8"  // 遼邆鄲鄰鄭鄧醮醰鏕鏈
     u"\u93DC\u93CD\u93C4\u93D0\u93E7\u93E4\u93D1\u93C0\u93E1\u957D"  // 鏜鏍鏄鏐鏧鏤鏑鏀鏡镽
     u"\u95DB\u969B\u969C\u96E3\u96E1\u97B3\u97DC\u985E\u985B\u985C"  // 闛際障難雡鞳韜類顛顜
     u"\u993E\u9A14\u9A1D\u9A20\u9B0E\u9B0C\u9B0B\u9BDE\u9BE5\u9BF0"  // 餾騔騝騠鬎鬌鬋鯞鯥鯰
     u"\u9BEA\u9BEC\u9BE8\u9BDB\u9BE0\u9BE2\u9BDA\u9BE6\u9D79\u9D6B"  // 鯪鯬鯨鯛鯠鯢鯚鯦鵹鵫
     u"\u9D82\u9D74\u9D84\u9D87\u9D75\u9D70\u9D71\u9D7D\u9D81\u9D7B"  // 鶂鵴鶄鶇鵵鵰鵱鵽鶁鵻
     u"\u9D8B\u9D73\u9D86\u9E94\u9E97\u9E91\u9E93"},                  // 鶋鵳鶆麔麗麑麓
    // rows 11071–11143
    {11071, 19, Earth,
     u"\u53B4\u56A5\u58DB\u58DD\u5B3D\u5B3F\u61EE\u61E9\u6501\u6ADE"  // 厴嚥壛壝嬽嬿懮懩攁櫞
     u"\u6ACC\u6AD9\u7000\u7007\u7005\u7001\u720A\u74B5\u74BA\u7516"  // 櫌櫙瀀瀇瀅瀁爊璵璺甖
     u"\u7919\u791C\u7A69\u7C37\u7E76\u7E79\u7F4B\u81BA\u81C3\u81C6"  // 礙礜穩簷繶繹罋膺臃臆
     u"\u8264\u8579\u8587\u8580\u8589\u858F\u8586\u8581\u8577\u87FB"  // 艤蕹薇薀薉薏薆薁蕷蟻
     u"\u8805\u8956\u8C77\u8D07\u8DAD\u907B\u907A\u9079\u93CF\u93CA"  // 蠅襖豷贇趭遻遺遹鏏鏊
     u"\u93DE\u93D4\u93D6\u969E\u9727\u972A\u9728\u972C\u97B7\u97DE"  // 鏞鏔鏖隞霧霪霨霬鞷韞
     u"\u97FB\u9858\u9857\u98BB\u9941\u99A7\u9A15\u9A16\u9D77\u9D6A"  // 韻願顗颻饁馧騕騖鵷鵪
     u"\u9D61\u9F40\u9F56"},                                          // 鵡齀齖
    // rows 11144–11284
    {11144, 19, Metal,
     u"\u5134\u5133\u5135\u5296\u52F7\u56AB\u5BF5\u5E70\u61F2\u6504"  // 儴儳儵劖勷嚫寵幰懲攄
     u"\u64FE\u64FB\u6503\u65DE\u6ACF\u6AE5\u6B60\u700B\u700D\u7009"  // 擾擻攃旞櫏櫥歠瀋瀍瀉
     u"\u7207\u720D\u7378\u74BB\u74BF\u74C0\u74BD\u7587\u7661\u77C4"  // 爇爍獸璻璿瓀璽疇癡矄
     u"\u791D\u7C3D\u7CEC\u7E6B\u7E70\u7E75\u7E78\u7E69\u7E7A\u7F4A"  // 礝簽糬繫繰繵繸繩繺罊
     u"\u7FB6\u7FFE\u81CA\u81C5\u820B\u859E\u85AF\u85AA\u85A4\u8582"  // 羶翾臊臅舋薞薯薪薤薂
     u"\u8578\u858B\u859B\u8594\u857C\u880D\u8809\u87F6\u8802\u880C"  // 蕸薋薛薔蕼蠍蠉蟶蠂蠌
     u"\u8800\u8808\u87F9\u8806\u87FA\u87FF\u87FE\u895C\u895A\u8961"  // 蠀蠈蟹蠆蟺蟿蟾襜襚襡
     u"\u8959\u89B7\u8D08\u8D0A\u8DAB\u8DAC\u8E87\u8E74\u8E6D\u8E7A"  // 襙覷贈贊趫趬躇蹴蹭蹺
     u"\u8E7B\u8FAD\u9072\u9076\u9078\u9075\u912F\u912B\u9129\u9126"  // 蹻辭遲遶選遵鄯鄫鄩鄦
     u"\u93F9\u93A9\u93DF\u93D2\u93DA\u93EC\u93E3\u93C7\u93E8\u93E6"  // 鏹鎩鏟鏒鏚鏬鏣鏇鏨鏦
     u"\u93C3\u93D9\u93D8\u96A1\u9699\u972B\u9859\u98BC\u98BE\u993C"  // 鏃鏙鏘隡隙霫顙颼颾餼
     u"\u993F\u99A6\u9A25\u9A22\u9A23\u9A1A\u9B0A\u9B37\u9BD6\u9BD7"  // 餿馦騥騢騣騚鬊鬷鯖鯗
     u"\u9BEB\u9BDC\u9BD5\u9BE7\u9BD9\u9BD4\u9D80\u9D72\u9D8C\u9D7F"  // 鯫鯜鯕鯧鯙鯔鶀鵲鶌鵿
     u"\u9D88\u9D85\u9D78\u9D68\u9D89\u9E92\u9EB4\u9EC0\u9F2D\u9F4D"  // 鶈鶅鵸鵨鶉麒麴黀鼭齍
     u"\u9F58"},                                                      // 齘
    // rows 11285–11372
    {11285, 19, Water,
     u"\u56AD\u56AC\u58DE\u9F90\u61F1\u61EA\u64FA\u6500\u66DD\u6AE0"  // 嚭嚬壞龐懱懪擺攀曝櫠
     u"\u6ACB\u700C\u7011\u700E\u700A\u7202\u7205\u7206\u72A4\u72A6"  // 櫋瀌瀑瀎瀊爂爅爆犤犦
     u"\u72A5\u74B8\u74C1\u74E3\u765F\u77CA\u77C7\u77C9\u77F1\u791E"  // 犥璸瓁瓣癟矊矇矉矱礞
     u"\u7917\u7921\u7A6B\u7C38\u7C3F\u7CEA\u7E6A\u7E74\u7E6F\u7FFD"  // 礗礡穫簸簿糪繪繴繯翽
     u"\u81C2\u85A0\u85A8\u8588\u859C\u8585\u8584\u858E\u8583\u857B"  // 臂薠薨薈薜薅薄薎薃蕻
     u"\u895E\u8988\u8C43\u8C76\u8D06\u8DAA\u8E7C\u8E6F\u8E73\u8F52"  // 襞覈豃豶贆趪蹼蹯蹳轒
     u"\u8F50\u8F53\u9128\u912A\u9131\u912E\u91B1\u91AD\u93E2\u93DD"  // 轐轓鄨鄪鄱鄮醱醭鏢鏝
     u"\u93CC\u93CE\u9726\u9761\u97B6\u98BF\u993A\u9A19\u9A1E\u9A1C"  // 鏌鏎霦靡鞶颿餺騙騞騜
     u"\u9A1B\u9B0D\u9BE1\u9D69\u9D6C\u9D6F\u9EFC\u9F41"},            // 騛鬍鯡鵩鵬鵯黼齁
    // rows 11373–11385
    {11373, 20, Wood,
     u"\u56B3\u77CC\u7926\u7A6C\u7AF7\u85C8\u8F57\u8F55\u9136\u9400"  // 嚳矌礦穬竷藈轗轕鄶鐀
     u"\u95DE\u97B9\u9A29"},                                          // 闞鞹騩
    // rows 11386–11387
    {11386, 20, Fire, u"\u56BC\u56B2"},  // 嚼嚲
    // row 11388
    {11388, 19, Fire, u"\u56A8"},  // 嚨
    // rows 11389–11399
    {11389, 20, Fire,
     u"\u58E3\u5B43\u5B7D\u61FB\u61F6\u650F\u650E\u66E8\u6727\u6AE8"  // 壣孃孽懻懶攏攎曨朧櫨
     u"\u6AF3"},                                                      // 櫳
};
// Ten runs share these rows: 47, 37, 187, 73, 141, 88, 13, 2, 1 and 11 characters, which add up to
// 600. The short ones near the end need the most care, since 11386 + 2 = 11388, 11388 + 1 = 11389
// and 11389 + 11 = 11400 must all hold. The run of a single character is a run like any other,
// with its own first row, strokes and element, and its text is a string of one unit.
static_assert(coversRows(kBlockT, 10800, 11399));

// This table holds the rest of the 20-stroke characters and the 21-stroke ones up to the first 26
// of Water. The net radical counts six, as 网: 羅 in row 11435 has 6 + 14 = 20. 還 in row 11707 has 7
// + 13 = 20. 辯 in row 11999 has 21 strokes and contains 言, yet it stands here in its ordinary
// place and not in the tail of kBlockW, because its radical is 辛. The tail is thus no complete
// list of the characters in which 言 occurs.
constexpr BuiltInRun kBlockU[] = {
    // rows 11400–11509
    {11400, 20, Fire,
     u"\u6AEA\u6AF1\u7028\u7018\u701D\u7027\u7029\u7210\u737A\u74C3"    // 櫪櫱瀨瀘瀝瀧瀩爐獺瓃
     u"\u74CB\u74C5\u7665\u76AA\u76BE\u76ED\u77CD\u7929\u792A\u7927"    // 瓋瓅癥皪皾盭矍礩礪礧
     u"\u7928\u792B\u79B2\u7A6D\u7AC7\u7AF6\u7C49\u7C43\u7C4D\u7C48"    // 礨礫禲穭竇競籉籃籍籈
     u"\u7C4A\u7CEF\u7CF0\u7CEE\u7E7C\u7F85\u7FBA\u7FFF\u8079\u8266"    // 籊糯糰糮繼羅羺翿聹艦
     u"\u85B9\u85CE\u85B4\u85BF\u85CD\u85BD\u85B1\u85C6\u85BA\u85CB"    // 薹藎薴薿藍薽薱藆薺藋
     u"\u85C9\u8817\u8964\u89BA\u8E82\u8E86\u8E85\u8E89\u8F5A\u907D"    // 藉蠗襤覺躂躆躅躉轚遽
     u"\u9085\u91B4\u91B2\u91B5\u9414\u9403\u940D\u93F6\u9413\u9411"    // 邅醴醲醵鐔鐃鐍鏶鐓鐑
     u"\u93FB\u940E\u9418\u9419\u940B\u9410\u9412\u9416\u96A4\u972F"    // 鏻鐎鐘鐙鐋鐐鐒鐖隤霯
     u"\u972E\u97BB\u985F\u98C2\u9949\u9A2E\u9A30\u9A2D\u9B12\u9B11"    // 霮鞻顟飂饉騮騰騭鬒鬑
     u"\u9C0E\u9C14\u9C08\u9C40\u9D99\u9D9B\u9DAA\u9DA8\u9D9F\u9D97"    // 鰎鰔鰈鱀鶙鶛鶪鶨鶟鶗
     u"\u9E9A\u9EE5\u9EE8\u9EE7\u9F30\u9F2E\u9F61\u9F60\u9F5E\u9F5F"},  // 麚黥黨黧鼰鼮齡齠齞齟
    // rows 11510–11555
    {11510, 20, Earth,
     u"\u56B6\u56B4\u5DC6\u5EEE\u650D\u65DF\u66E3\u6AEE\u7022\u7020"  // 嚶嚴巆廮攍旟曣櫮瀢瀠
     u"\u701B\u7213\u7662\u7C45\u7F4C\u8000\u85C0\u85B3\u85BE\u8624"  // 瀛爓癢籅罌耀藀薳薾蘤
     u"\u89B9\u8D0F\u8F59\u9080\u9134\u91B3\u91B7\u940A\u97FD\u97FE"  // 覹贏轙邀鄴醳醷鐊韽韾
     u"\u9947\u9A35\u9A34\u9C0B\u9C05\u9DA7\u9D9A\u9DA2\u9DA4\u9DA0"  // 饇騵騴鰋鰅鶧鶚鶢鶤鶠
     u"\u9DA9\u9E99\u9EE4\u9EE6\u9F2F\u9F91"},                        // 鶩麙黤黦鼯龑
    // rows 11556–11664
    {11556, 20, Metal,
     u"\u52F8\u5337\u56B5\u56B7\u58E4\u5B40\u5B45\u5DC7\u5DC9\u5EEF"  // 勸匷嚵嚷壤孀孅巇巉廯
     u"\u5FC0\u61F8\u6507\u6510\u66E6\u6AEC\u6AEF\u6AF9\u701F\u7019"  // 忀懸攇攐曦櫬櫯櫹瀟瀙
     u"\u7023\u7021\u701C\u7017\u7214\u72A8\u737B\u74CA\u77CE\u7924"  // 瀣瀡瀜瀗爔犨獻瓊矎礤
     u"\u7925\u7C4C\u7E7B\u7E7E\u7E82\u7E81\u81CD\u81D0\u81D1\u8269"  // 礥籌繻繾纂纁臍臐臑艩
     u"\u85A9\u85B5\u85B0\u85B7\u85C3\u85C2\u85D2\u85CF\u85C4\u85C7"  // 薩薵薰薷藃藂藒藏藄藇
     u"\u8810\u8815\u8811\u8966\u89F8\u89F7\u8D0D\u8DAE\u8E88\u8E81"  // 蠐蠕蠑襦觸觷贍趮躈躁
     u"\u8F56\u9082\u907E\u9135\u91CB\u93FC\u9406\u93FF\u93FE\u93FD"  // 轖邂遾鄵釋鏼鐆鏿鏾鏽
     u"\u940F\u940C\u9409\u9415\u95DF\u95E1\u96A2\u9730\u9863\u98C1"  // 鐏鐌鐉鐕闟闡隢霰顣飁
     u"\u9948\u99A8\u9A37\u9A32\u9A2A\u9A2B\u9A38\u9A36\u9A2C\u9A31"  // 饈馨騷騲騪騫騸騶騬騱
     u"\u9AC7\u9ACA\u9B10\u9BF7\u9C06\u9C0D\u9C07\u9C13\u9D9E\u9D96"  // 髇髊鬐鯷鰆鰍鰇鰓鶞鶖
     u"\u9D90\u9D92\u9D94\u9DBF\u9E79\u9F5B\u9F5C\u9F5D\u9F63"},      // 鶐鶒鶔鶿鹹齛齜齝齣
    // rows 11665–11736
    {11665, 20, Water,
     u"\u5BF6\u5FC1\u61F5\u61F7\u6509\u650C\u66E4\u6AF0\u7015\u702A"  // 寶忁懵懷攉攌曤櫰瀕瀪
     u"\u7024\u7016\u702B\u701A\u74B7\u76AB\u77CF\u77F2\u7923\u792C"  // 瀤瀖瀫瀚璷皫矏矲礣礬
     u"\u7A6E\u7C47\u8FAE\u7E7D\u7E80\u7F86\u7F83\u81D2\u81CF\u8268"  // 穮籇辮繽纀羆羃臒臏艨
     u"\u85B6\u85C5\u85B8\u85D0\u8819\u8814\u8813\u8816\u8963\u8E84"  // 薶藅薸藐蠙蠔蠓蠖襣躄
     u"\u8F58\u9081\u9084\u907F\u9133\u9407\u93F8\u9428\u93FA\u93F5"  // 轘邁還避鄳鐇鏸鐨鏺鏵
     u"\u9420\u93F7\u95E0\u9860\u9862\u98C4\u9943\u9945\u9AC6\u9C12"  // 鐠鏷闠顠顢飄饃饅髆鰒
     u"\u9C17\u9C09\u9BF8\u9DA1\u9D98\u9DA3\u9DA6\u9D9C\u9D9D\u9E9B"  // 鰗鰉鯸鶡鶘鶣鶦鶜鶝麛
     u"\u9EB5\u9F59"},                                                // 麵齙
    // rows 11737–11747
    {11737, 21, Wood,
     u"\u5914\u5DCB\u7E8A\u81D7\u9439\u9867\u994B\u9C25\u9DBB\u9DC7"  // 夔巋纊臗鐹顧饋鰥鶻鷇
     u"\u9F1B"},                                                      // 鼛
    // rows 11748–11844
    {11748, 21, Fire,
     u"\u5137\u513A\u5138\u56C0\u56C1\u6514\u6595\u66E9\u6B04\u6AFA"  // 儷儺儸囀囁攔斕曩欄櫺
     u"\u6AFC\u6AF8\u6BB2\u7031\u703B\u7033\u7042\u703E\u7032\u7038"  // 櫼櫸殲瀱瀻瀳灂瀾瀲瀸
     u"\u721B\u721D\u74CF\u7669\u766A\u77D3\u7931\u7C50\u7CF2\u7E8D"  // 爛爝瓏癩癪矓礱籐糲纍
     u"\u7E87\u7F4D\u81D8\u85F8\u85E2\u85EB\u85F0\u85DC\u85E1\u85EC"  // 纇罍臘藸藢藫藰藜藡藬
     u"\u85D8\u85DE\u85E4\u85DF\u8829\u882B\u881F\u881D\u8821\u8823"  // 藘藞藤藟蠩蠫蠟蠝蠡蠣
     u"\u89BD\u8D10\u8E8B\u8E8E\u8F5B\u9432\u9433\u943D\u9435\u943A"  // 覽贐躋躎轛鐲鐳鐽鐵鐺
     u"\u942A\u943B\u942B\u9438\u942E\u95E3\u95E5\u9735\u9732\u97BF"  // 鐪鐻鐫鐸鐮闣闥霵露鞿
     u"\u98C9\u98C0\u9951\u994C\u9A39\u9A3F\u9A3E\u9A3A\u9ACF\u9C28"  // 飉飀饑饌騹騿騾騺髏鰨
     u"\u9C1C\u9C21\u9DCF\u9DCE\u9DBC\u9DB9\u9DC1\u9DBA\u9DCA\u9DCD"  // 鰜鰡鷏鷎鶼鶹鷁鶺鷊鷍
     u"\u9DB6\u9E9C\u9EEE\u9F31\u9F4E\u9F67\u9F92"},                  // 鶶麜黮鼱齎齧龒
    // rows 11845–11889
    {11845, 21, Earth,
     u"\u5DCD\u5EF1\u6516\u6AFB\u702F\u7037\u7041\u7034\u7039\u721A"  // 巍廱攖櫻瀯瀷灁瀴瀹爚
     u"\u7517\u792F\u7E8B\u8030\u85E5\u85D5\u85EF\u85D9\u85DD\u896A"  // 甗礯纋耰藥藕藯藙藝襪
     u"\u89FA\u8DAF\u8E8D\u8E8C\u8F5D\u9087\u943F\u9440\u9437\u96A9"  // 觺趯躍躌轝邇鐿鑀鐷隩
     u"\u973A\u97E1\u9864\u9950\u9A41\u9C29\u9DB2\u9DC2\u9DAF\u9DC3"  // 霺韡顤饐驁鰩鶲鷂鶯鷃
     u"\u9EEF\u9EED\u9EEB\u9F18\u9F66"},                              // 黯黭黫鼘齦
    // rows 11890–11973
    {11890, 21, Metal,
     u"\u5139\u5297\u56C3\u56BD\u56C2\u5B47\u5B48\u5C6C\u5DCF\u61FA"  // 儹劗囃嚽囂孇孈屬巏懺
     u"\u61F9\u6519\u6515\u6518\u6513\u6B00\u6B03\u7040\u703A\u703C"  // 懹攙攕攘攓欀欃灀瀺瀼
     u"\u7219\u72A7\u737D\u792D\u7C54\u7E8F\u7E8C\u7E88\u7FBB\u7FBC"  // 爙犧獽礭籔纏續纈羻羼
     u"\u85DA\u85F7\u85D7\u85F2\u85D1\u85EA\u85ED\u8824\u8822\u896D"  // 藚藷藗藲藑藪藭蠤蠢襭
     u"\u896B\u8969\u8D13\u8E8A\u8F5E\u9083\u9139\u91BA\u91B9\u9430"  // 襫襩贓躊轞邃鄹醺醹鐰
     u"\u9429\u9431\u96A8\u96AA\u96A7\u97FF\u9953\u9957\u994E\u9952"  // 鐩鐱隨險隧響饓饗饎饒
     u"\u9A42\u9A45\u9A3D\u9A44\u9B16\u9B3A\u9B51\u9C2D\u9C2C\u9C23"  // 驂驅騽驄鬖鬺魑鰭鰬鰣
     u"\u9C2B\u9C24\u9DC8\u9DB3\u9DB7\u9DB1\u9DAC\u9DB5\u9DB8\u9E7A"  // 鰫鰤鷈鶳鶷鶱鶬鶵鶸鹺
     u"\u9E9D\u9F1A\u9F65\u9F64"},                                    // 麝鼚齥齤
    // rows 11974–11999
    {11974, 21, Water,
     u"\u5298\u56BE\u6517\u6B02\u7035\u703F\u7030\u737C\u77D0\u7C53"  // 劘嚾攗欂瀵瀿瀰獼矐籓
     u"\u7E86\u81D5\u85E6\u85E9\u85F1\u85E8\u85E3\u881C\u8820\u881B"  // 纆臕藦藩藱藨藣蠜蠠蠛
     u"\u884A\u896E\u896C\u8D14\u8F5F\u8FAF"},                        // 衊襮襬贔轟辯
};
// Nine runs of 110, 46, 109, 72, 11, 97, 45, 84 and 26 characters add up to 600. The first four,
// 337 rows, have 20 strokes and the other five, 263 rows, have 21, so the stroke count changes at
// row 11400 + 337 = 11737, where 夔 stands. Such a partial sum is a good test when only one half of
// a table has been edited, because it shows in which half a character was lost or added.
static_assert(coversRows(kBlockU, 11400, 11999));

// The runs grow short here, since few characters have so many strokes: the block goes from 21 to
// 25 strokes in nineteen runs. An element without characters has no run at all; after the
// 24-stroke Metal run the table goes straight on to Wood of 25, for there is no 24-stroke Water
// character in it. Code that reads the runs may not expect five elements for each stroke count. A
// run short enough stands on one line, such as 灌 to 龔 in rows 12028 to 12035. 蘭 with 6 + 17 = 23
// strokes follows the full form of 艸.
constexpr BuiltInRun kBlockV[] = {
    // rows 12000–12027
    {12000, 21, Water,
     u"\u9088\u9138\u942C\u943C\u9436\u95E4\u95E2\u9739\u9738\u9865"  // 邈鄸鐬鐼鐶闤闢霹霸顥
     u"\u98C6\u9959\u9A46\u9A43\u9A40\u9ACD\u9B17\u9B18\u9B15\u9B52"  // 飆饙驆驃驀髍鬗鬘鬕魒
     u"\u9B54\u9C1D\u9DB4\u9DBE\u9DCC\u9DC5\u9DAD\u9F19"},            // 魔鰝鶴鶾鷌鷅鶭鼙
    // rows 12028–12035
    {12028, 22, Wood, u"\u704C\u721F\u7C57\u913A\u9B2B\u9F6B\u9F95\u9F94"},  // 灌爟籗鄺鬫齫龕龔
    // rows 12036–12136
    {12036, 22, Fire,
     u"\u513B\u56C9\u56CA\u5971\u5B4C\u5B4B\u5B7F\u5DD2\u5DD5\u5DD4"  // 儻囉囊奱孌孋孿巒巕巔
     u"\u5EF2\u61FE\u61FC\u7045\u7046\u721E\u758A\u76AD\u7A71\u7C5A"  // 廲懾懼灅灆爞疊皭穱籚
     u"\u7C60\u7C5C\u7C59\u7C5B\u7C5F\u7CF4\u7CF1\u7E91\u7F4F\u807E"  // 籠籜籙籛籟糴糱纑罏聾
     u"\u807D\u81DA\u826B\u8606\u85F6\u8622\u85FE\u85FA\u8600\u8826"  // 聽臚艫蘆藶蘢藾藺蘀蠦
     u"\u882C\u8825\u882A\u8971\u89BF\u89FB\u89FC\u8D15\u8E96\u8E93"  // 蠬蠥蠪襱覿觻觼贕躖躓
     u"\u8E92\u8E90\u8E91\u8F62\u8F60\u908B\u913B\u9447\u9451\u9446"  // 躒躐躑轢轠邋鄻鑇鑑鑆
     u"\u9452\u9444\u944F\u9449\u9448\u96AC\u96AE\u973D\u97C3\u97C1"  // 鑒鑄鑏鑉鑈隬隮霽韃韁
     u"\u986B\u9958\u9955\u9A52\u9A54\u9A55\u9A50\u9A4E\u9AD0\u9B55"  // 顫饘饕驒驔驕驐驎髐魕
     u"\u9C37\u9C39\u9C3F\u9C36\u9C33\u9C41\u9C44\u9C31\u9C46\u9DD2"  // 鰷鰹鰿鰶鰳鱁鱄鰱鱆鷒
     u"\u9DD3\u9DDA\u9DF5\u9DDC\u9DCB\u9DD9\u9DDF\u9DD1\u9EF0\u9F33"  // 鷓鷚鷵鷜鷋鷙鷟鷑黰鼳
     u"\u9F35"},                                                      // 鼵
    // rows 12137–12165
    {12137, 22, Earth,
     u"\u4EB9\u513C\u56C8\u5F4E\u61FF\u6B08\u7049\u72A9\u74D4\u766D"  // 亹儼囈彎懿欈灉犩瓔癭
     u"\u766E\u79B4\u81D9\u8601\u860A\u85F9\u8D17\u8E97\u913E\u96B1"  // 癮禴臙蘁蘊藹贗躗鄾隱
     u"\u9954\u9A48\u9B3B\u9C32\u9DD7\u9DD6\u9DD5\u9F34\u9F6C"},      // 饔驈鬻鰲鷗鷖鷕鼴齬
    // rows 12166–12222
    {12166, 22, Metal,
     u"\u56C6\u56CB\u56C5\u5DD1\u651D\u651B\u651C\u6B0A\u6B09\u6B0B"  // 囆囋囅巑攝攛攜權欉欋
     u"\u6C0D\u7048\u704A\u7044\u74D6\u74E4\u766C\u7935\u79B3\u7A70"  // 氍灈灊灄瓖瓤癬礵禳穰
     u"\u8607\u85FD\u8604\u85FB\u8828\u896F\u8972\u89BE\u8D16\u8E94"  // 蘇藽蘄藻蠨襯襲覾贖躔
     u"\u8E9A\u8E95\u9450\u944B\u96B0\u97E3\u9869\u98CB\u9A4F\u9A4D"  // 躚躕鑐鑋隰韣顩飋驏驍
     u"\u9A4C\u9A49\u9A53\u9AD2\u9B19\u9B1A\u9B56\u9C3C\u9C48\u9C3D"  // 驌驉驓髒鬙鬚魖鰼鱈鰽
     u"\u9DD0\u9DD8\u9DDE\u9DDB\u9EB6\u9F42\u9F6A"},                  // 鷐鷘鷞鷛麶齂齪
    // rows 12223–12251
    {12223, 22, Water,
     u"\u61FD\u6B61\u7043\u737E\u74D5\u81DB\u8609\u8611\u860B\u8605"  // 懽歡灃獾瓕臛蘉蘑蘋蘅
     u"\u85FF\u8F61\u908A\u944A\u9445\u944C\u973F\u973E\u986A\u9956"  // 藿轡邊鑊鑅鑌霿霾顪饖
     u"\u9A4A\u9C3E\u9C34\u9C3B\u9C49\u9DDD\u9DE9\u9F32\u9FA2"},      // 驊鰾鰴鰻鱉鷝鷩鼲龢
    // rows 12252–12256
    {12252, 23, Wood, u"\u74D8\u77D4\u8831\u9B20\u9F43"},  // 瓘矔蠱鬠齃
    // rows 12257–12319
    {12257, 23, Fire,
     u"\u513D\u5299\u58E8\u5F4F\u6200\u6201\u6521\u6524\u6523\u6526"  // 儽劙壨彏戀戁攡攤攣攦
     u"\u66EB\u6B12\u6B0F\u6B10\u7057\u7055\u7058\u7380\u737F\u74D9"  // 曫欒欏欐灗灕灘玀獿瓙
     u"\u7C66\u7C63\u7F87\u81DD\u8617\u861C\u862D\u862E\u8623\u8626"  // 籦籣羇臝蘗蘜蘭蘮蘣蘦
     u"\u861E\u8832\u8974\u8976\u8C45\u8E98\u8F63\u8F64\u945E\u9457"  // 蘞蠲襴襶豅躘轣轤鑞鑗
     u"\u9455\u9462\u9A56\u9A5A\u9A59\u9AD1\u9AD4\u9B1E\u9C4E\u9C57"  // 鑕鑢驖驚驙髑體鬞鱎鱗
     u"\u9C4A\u9C56\u9DF2\u9DEE\u9DEF\u9DE2\u9DE4\u9DFB\u9DE6\u9E9F"  // 鱊鱖鷲鷮鷯鷢鷤鷻鷦麟
     u"\u9ED0\u9F4F\u9F6F"},                                          // 黐齏齯
    // rows 12320–12349
    {12320, 23, Earth,
     u"\u58E7\u5B4D\u5DD8\u5DD6\u6596\u7670\u7C65\u7E93\u8621\u861F"    // 壧孍巘巖斖癰籥纓蘡蘟
     u"\u8625\u8619\u860C\u861B\u882E\u8833\u89FE\u908D\u9140\u91BC"    // 蘥蘙蘌蘛蠮蠳觾邍酀醼
     u"\u9768\u995C\u9A57\u9A5B\u9DF8\u9DF0\u9DE3\u9DE1\u9EF3\u9F6E"},  // 靨饜驗驛鷸鷰鷣鷡黳齮
    // rows 12350–12395
    {12350, 23, Metal,
     u"\u56CC\u5972\u6522\u66EC\u6B11\u6BCA\u7052\u7051\u74D7\u7ACA"  // 囌奲攢曬欑毊灒灑瓗竊
     u"\u7C67\u7C64\u7E95\u7E96\u7E94\u826C\u8627\u8618\u8620\u861A"  // 籧籤纕纖纔艬蘧蘘蘠蘚
     u"\u8830\u8973\u8D19\u913F\u9460\u97C5\u986F\u9AD3\u9C4B\u9C58"  // 蠰襳贙鄿鑠韅顯髓鱋鱘
     u"\u9C54\u9C50\u9C52\u9C4C\u9DF4\u9DE5\u9DF7\u9DF3\u9DEB\u9EF2"  // 鱔鱐鱒鱌鷴鷥鷷鷳鷫黲
     u"\u9F1C\u9F38\u9F37\u9F36\u9F70\u9F71"},                        // 鼜鼸鼷鼶齰齱
    // rows 12396–12419
    {12396, 23, Water,
     u"\u882F\u6520\u7056\u7222\u862A\u8629\u945D\u9464\u9463\u96B3"  // 蠯攠灖爢蘪蘩鑝鑤鑣隳
     u"\u97C4\u9800\u995B\u9B1F\u9C55\u9C4D\u9C59\u9DEC\u9DED\u9DE8"  // 韄頀饛鬟鱕鱍鱙鷬鷭鷨
     u"\u9DF6\u9EC2\u9EF4\u9F06"},                                    // 鷶黂黴鼆
    // rows 12420–12424
    {12420, 24, Wood, u"\u7F50\u862C\u8D1B\u9C5E\u9C60"},  // 罐蘬贛鱞鱠
    // rows 12425–12471
    {12425, 24, Fire,
     u"\u56D1\u56D3\u5B4E\u6203\u6204\u652B\u652A\u6529\u66ED\u6B13"  // 囑囓孎戃戄攫攪攩曭欓
     u"\u705A\u7223\u7383\u74E5\u7671\u7672\u79B7\u7C6A\u8635\u8632"  // 灚爣玃瓥癱癲禷籪蘵蘲
     u"\u8633\u8839\u8E9D\u9143\u91BD\u91C2\u91C0\u946A\u9468\u96B4"  // 蘳蠹躝酃醽釂釀鑪鑨隴
     u"\u9747\u9746\u9742\u9748\u97C7\u97E5\u9B59\u9C67\u9C63\u9E07"  // 靇靆靂靈韇韥魙鱧鱣鸇
     u"\u9DFA\u9E04\u9E01\u9E05\u9E7C\u9EA0\u9F1E"},                  // 鷺鸄鸁鸅鹼麠鼞
    // rows 12472–12488
    {12472, 24, Earth,
     u"\u66EE\u8277\u8636\u9469\u9744\u9B58\u9DF9\u9E09\u9E03\u9DFE"  // 曮艷蘶鑩靄魘鷹鸉鸃鷾
     u"\u9E06\u9E7D\u9F07\u9F46\u9F75\u9F77\u9F76"},                  // 鸆鹽鼇齆齵齷齶
    // rows 12489–12534
    {12489, 24, Metal,
     u"\u56CD\u5C6D\u6525\u705B\u7381\u7382\u74DA\u77D7\u7938\u79B6"  // 囍屭攥灛玁玂瓚矗礸禶
     u"\u7E97\u81DF\u81DE\u826D\u8838\u8837\u8835\u8836\u884B\u8862"  // 纗臟臞艭蠸蠷蠵蠶衋衢
     u"\u8E9F\u8EA0\u8E9E\u9141\u946B\u96E5\u9743\u97C6\u9A5F\u9C66"  // 躟躠躞酁鑫雥靃韆驟鱦
     u"\u9C62\u9E00\u9E02\u9DFD\u9F74\u9F72\u58E9\u77D5\u8634\u91BE"  // 鱢鸀鸂鷽齴齲壩矕蘴醾
     u"\u9870\u9A5E\u9AD5\u9B22\u9C5F\u9DFF"},                        // 顰驞髕鬢鱟鷿
    // rows 12535–12538
    {12535, 25, Wood, u"\u72AA\u77D9\u89C0\u9AD6"},  // 犪矙觀髖
    // rows 12539–12584
    {12539, 25, Fire,
     u"\u56D4\u5EF3\u652D\u652C\u65B8\u6B19\u6B16\u6B17\u6B18\u6B1A"  // 囔廳攭攬斸欙欖欗欘欚
     u"\u7060\u705F\u7061\u7226\u77D8\u7C6C\u7C6E\u7CF6\u7E99\u7E9B"  // 灠灟灡爦矘籬籮糶纙纛
     u"\u7F89\u7F88\u81E0\u81E1\u863F\u8631\u863B\u8638\u8640\u863A"  // 羉羈臠臡蘿蘱蘻蘸虀蘺
     u"\u897A\u8EA1\u8EA4\u9473\u946D\u946F\u9871\u9872\u9B23\u9C6D"  // 襺躡躤鑳鑭鑯顱顲鬣鱭
     u"\u9E0B\u9E10\u9EF5\u9F09\u9F47\u9F7B"},                        // 鸋鸐黵鼉齇齻
    // rows 12585–12591
    {12585, 25, Earth, u"\u7939\u897C\u9470\u9749\u9E12\u9E11\u9F78"},  // 礹襼鑰靉鸒鸑齸
    // rows 12592–12599
    {12592, 25, Metal, u"\u7C6B\u7E98\u7E9A\u81E2\u8979\u89FF\u8EA3\u8EA5"},  // 籫纘纚臢襹觿躣躥
};
// By stroke count the table has 28 rows of 21, 224 of 22, 168 of 23, 115 of 24 and 65 of 25
// strokes, 600 in all. So the counts change at rows 12028, 12252, 12420 and 12535, each start
// being the one before plus the rows between, for instance 12028 + 224 = 12252. The last run has 8
// characters and ends in row 12599; the other 9 Metal characters of 25 strokes open kBlockW.
static_assert(coversRows(kBlockV, 12000, 12599));

// The regular order ends with 驫 in row 12720. From row 12721 on the strokes and elements come in
// no order, so most runs hold one character. 詩, with 7 + 6 = 13 strokes and Metal, stands in row
// 12725, while the 13-stroke Metal run of kBlockL passes straight from 觠 to 豦 without any
// character of the 言 radical. 詣 occurs twice, in rows 12727 and 12733, with the same strokes and
// element, so either row gives the same answer. 豹 in row 12790 is the one character of the tail
// without 言, apart from the placeholder.
constexpr BuiltInRun kBlockW[] = {
    // rows 12600–12608
    {12600, 25, Metal, u"\u9145\u91C1\u9471\u9472\u9C68\u9C6E\u9EA1\u9F79\u9F7A"},  // 酅釁鑱鑲鱨鱮麡齹齺
    // rows 12609–12623
    {12609, 25, Water,
     u"\u705E\u705D\u74DB\u7C69\u8639\u863E\u863C\u883B\u897B\u9146"  // 灞灝瓛籩蘹蘾蘼蠻襻酆
     u"\u9144\u946E\u9E0F\u9E0D\u9ECC"},                              // 酄鑮鸏鸍黌
    // row 12624
    {12624, 26, Wood, u"\u9475"},  // 鑵
    // rows 12625–12642
    {12625, 26, Fire,
     u"\u571E\u652E\u7062\u77DA\u8643\u883C\u908F\u9090\u9148\u9478"  // 圞攮灢矚虃蠼邏邐酈鑸
     u"\u9477\u97C9\u9A62\u9A65\u9C75\u9C73\u9C71\u9E13"},            // 鑷韉驢驥鱵鱳鱱鸓
    // rows 12643–12646
    {12643, 26, Earth, u"\u7063\u7C6F\u9A60\u9EF6"},  // 灣籯驠黶
    // rows 12647–12655
    {12647, 26, Metal, u"\u8DB2\u8EA6\u9147\u91C3\u9476\u9474\u995E\u995F\u9FA4"},  // 趲躦酇釃鑶鑴饞饟龤
    // rows 12656–12658
    {12656, 26, Water, u"\u9C74\u9E14\u9F0A"},  // 鱴鸔鼊
    // rows 12659–12677
    {12659, 27, Fire,
     u"\u7064\u7CF7\u7E9C\u8646\u883E\u883D\u883F\u8EAA\u8EA9\u947E"  // 灤糷纜虆蠾蠽蠿躪躩鑾
     u"\u947C\u974B\u9873\u9A67\u9C78\u9E15\u9E17\u9EF7\u9F48"},      // 鑼靋顳驧鱸鸕鸗黷齈
    // rows 12678–12680
    {12678, 27, Earth, u"\u8EC9\u91C5\u9C77"},  // 軉釅鱷
    // rows 12681–12691
    {12681, 27, Metal,
     u"\u7065\u7066\u8647\u8648\u866A\u947D\u9874\u99AB\u9A66\u9A64"  // 灥灦虇虈虪鑽顴馫驦驤
     u"\u9B24"},                                                      // 鬤
    // row 12692
    {12692, 27, Water, u"\u98CC"},  // 飌
    // rows 12693–12694
    {12693, 28, Wood, u"\u7068\u8EA8"},  // 灨躨
    // rows 12695–12701
    {12695, 28, Fire, u"\u6207\u6B1E\u7227\u9480\u9481\u9482\u9B2E"},  // 戇欞爧钀钁钂鬮
    // rows 12702–12704
    {12702, 28, Earth, u"\u8C54\u9E1A\u9E19"},  // 豔鸚鸙
    // rows 12705–12707
    {12705, 28, Metal, u"\u947F\u9961\u9A68"},  // 鑿饡驨
    // row 12708
    {12708, 28, Water, u"\u9A69"},  // 驩
    // rows 12709–12710
    {12709, 29, Wood, u"\u9C79\u9E1B"},  // 鱹鸛
    // row 12711
    {12711, 29, Fire, u"\u9A6A"},  // 驪
    // row 12712
    {12712, 29, Earth, u"\u9B31"},  // 鬱
    // rows 12713–12714
    {12713, 29, Metal, u"\u7228\u9483"},  // 爨钃
    // row 12715
    {12715, 29, Water, u"\u9EB7"},  // 麷
    // rows 12716–12719
    {12716, 30, Fire, u"\u7675\u9C7A\u9E1D\u9E1E"},  // 癵鱺鸝鸞
    // row 12720
    {12720, 30, Water, u"\u9A6B"},  // 驫
    // row 12721
    {12721, 11, Metal, u"\u8A31"},  // 許
    // row 12722
    {12722, 16, Fire, u"\u8AF8"},  // 諸
    // row 12723
    {12723, 19, Fire, u"\u8B5A"},  // 譚
    // row 12725
    {12725, 13, Metal, u"\u8A69"},  // 詩
    // row 12726
    {12726, 13, Fire, u"\u8A79"},  // 詹
    // row 12727
    {12727, 13, Earth, u"\u8A63"},  // 詣
    // row 12728
    {12728, 15, Earth, u"\u8ABC"},  // 誼
    // row 12729
    {12729, 14, Metal, u"\u8AA0"},  // 誠
    // rows 12730–12731
    {12730, 17, Metal, u"\u8B19\u8B1D"},  // 謙謝
    // rows 12732–12733
    {12732, 13, Earth, u"\u8A60\u8A63"},  // 詠詣
    // row 12734
    {12734, 13, Metal, u"\u8A6E"},  // 詮
    // row 12735
    {12735, 21, Earth, u"\u8B7D"},  // 譽
    // row 12736
    {12736, 20, Earth, u"\u8B6F"},  // 譯
    // row 12737
    {12737, 16, Earth, u"\u8AFA"},  // 諺
    // row 12738
    {12738, 15, Earth, u"\u8AC4"},  // 諄
    // row 12739
    {12739, 14, Fire, u"\u8A8C"},  // 誌
    // row 12740
    {12740, 12, Metal, u"\u8A54"},  // 詔
    // row 12741
    {12741, 18, Fire, u"\u8B39"},  // 謹
    // row 12742
    {12742, 16, Metal, u"\u8AE0"},  // 諠
    // row 12743
    {12743, 10, Metal, u"\u8A13"},  // 訓
    // row 12744
    {12744, 14, Earth, u"\u8A9E"},  // 語
    // row 12745
    {12745, 12, Fire, u"\u8A3C"},  // 証
    // row 12746
    {12746, 20, Earth, u"\u8B70"},  // 議
    // row 12747
    {12747, 13, Metal, u"\u8A73"},  // 詳
    // row 12748
    {12748, 16, Earth, u"\u8AF3"},  // 諳
    // row 12749
    {12749, 16, Fire, u"\u8AFE"},  // 諾
    // row 12750
    {12750, 16, Metal, u"\u8AF6"},  // 諶
    // row 12751
    {12751, 16, Earth, u"\u8AED"},  // 諭
    // row 12752
    {12752, 16, Fire, u"\u8AEB"},  // 諫
    // row 12753
    {12753, 16, Water, u"\u8AF7"},  // 諷
    // row 12754
    {12754, 12, Fire, u"\u8A45"},  // 詅
    // row 12755
    {12755, 17, Metal, u"\u8B1A"},  // 謚
    // row 12756
    {12756, 15, Fire, u"\u8AC7"},  // 談
    // row 12757
    {12757, 12, Water, u"\u8A55"},  // 評
    // row 12758
    {12758, 7, Earth, u"\u8A00"},  // 言
    // row 12759
    {12759, 16, Metal, u"\u8AF0"},  // 諰
    // row 12760
    {12760, 16, Water, u"\u8AF1"},  // 諱
    // row 12761
    {12761, 14, Wood, u"\u8AA5"},  // 誥
    // row 12762
    {12762, 16, Water, u"\u8B00"},  // 謀
    // row 12763
    {12763, 16, Earth, u"\u8B02"},  // 謂
    // rows 12764–12765
    {12764, 16, Fire, u"\u8ADC\u8AE6"},  // 諜諦
    // row 12766
    {12766, 15, Fire, u"\u8AD6"},  // 論
    // row 12767
    {12767, 22, Water, u"\u8B7F"},  // 譿
    // row 12768
    {12768, 22, Fire, u"\u8B80"},  // 讀
    // row 12769
    {12769, 24, Metal, u"\u8B93"},  // 讓
    // row 12770
    {12770, 19, Metal, u"\u8B58"},  // 識
    // row 12771
    {12771, 13, Metal, u"\u8A62"},  // 詢
    // row 12772
    {12772, 13, Water, u"\u8A71"},  // 話
    // row 12773
    {12773, 13, Metal, u"\u8A66"},  // 試
    // row 12774
    {12774, 13, Wood, u"\u8A72"},  // 該
    // row 12775
    {12775, 14, Metal, u"\u8A8D"},  // 認
    // row 12776
    {12776, 15, Metal, u"\u8ACB"},  // 請
    // row 12777
    {12777, 15, Fire, u"\u8ABF"},  // 調
    // row 12778
    {12778, 15, Metal, u"\u8AB0"},  // 誰
    // row 12779
    {12779, 17, Fire, u"\u8B1B"},  // 講
    // row 12780
    {12780, 12, Fire, u"\u8A3A"},  // 診
    // rows 12781–12782
    {12781, 12, Metal, u"\u8A34\u8A5E"},  // 訴詞
    // row 12783
    {12783, 11, Metal, u"\u8A2D"},  // 設
    // row 12784
    {12784, 11, Water, u"\u8A2A"},  // 訪
    // rows 12785–12787
    {12785, 10, Fire, u"\u8A18\u8A0E\u8A17"},  // 記討託
    // row 12788
    {12788, 10, Metal, u"\u8A0A"},  // 訊
    // row 12789
    {12789, 14, Metal, u"\u8AAA"},  // 說
    // row 12790
    {12790, 10, Water, u"\u8C79"},  // 豹
    // row 12791
    {12791, 19, Fire, u"\u8B49"},  // 證
    // row 12792
    {12792, 16, Metal, u"\u8AFC"},  // 諼
    // row 12793
    {12793, 13, Metal, u"\u8A61"},  // 詡
    // row 12794
    {12794, 14, Metal, u"\u8AA6"},  // 誦
    // row 12795
    {12795, 26, Metal, u"\u8B9A"},  // 讚
    // row 12796
    {12796, 21, Water, u"\u8B77"},  // 護
    // row 12797
    {12797, 11, Metal, u"\u8A22"},  // 訢
    // row 12798
    {12798, 17, Water, u"\u8B10"},  // 謐
    // row 12799
    {12799, 1, None, u"1"},  // the placeholder "1"
};
// This block spans 200 rows but has only 199 characters: 121 in rows 12600 to 12720, three in rows
// 12721 to 12723, and 75 in rows 12725 to 12799. The jump from 12723 to 12725 is intended, and the
// fourth argument, which the other eleven assertions do not have, is there for it. Closing the gap
// by moving the tail up one row would change the row of 詩 and of all that follow, and the
// placeholder would no longer stand in row 12799.
static_assert(coversRows(kBlockW, 12600, 12799, kUnwrittenRow));

}  // namespace

// The tables have internal linkage, so code outside these source lines reaches their rows only
// through the loading functions. The caller owns the character table and passes it by reference.
// Each run names its own absolute first row, so this call needs no word from the caller about
// where the block before it ended. After it, row 6000 should hold 嗜 and row 6599 墐, two quick
// probes when a loading fault is looked for.
void 載入字庫L(CharacterTable& 字庫) { writeRuns(字庫, kBlockL); }

// No total is set here, nor in the other loaders before 載入字庫W, so a lookup does not reach these
// rows merely because they have been written. The 14-stroke Fire stretch is complete only when
// 載入字庫L has run as well, since its first 34 rows come from there. Probes for this block are 塶 in
// row 6600 and 甀 in row 7199.
void 載入字庫M(CharacterTable& 字庫) { writeRuns(字庫, kBlockM); }

// The argument is the one table that all twelve loaders share, not a part of it that begins at
// this block: the runs carry rows such as 7200, counted from the start of the whole dictionary.
// Passing a separate table for each block would leave the rows before the block unfilled in it.
// The block goes from 瞅 in row 7200 to 董 in row 7799.
void 載入字庫N(CharacterTable& 字庫) { writeRuns(字庫, kBlockN); }

// Its rows, 7800 to 8399, overlap those of no other block here, so this call and its neighbours do
// not compete for a cell and their order among themselves decides nothing about which character
// ends up where. Only the last loader has a fixed place in the order. The ends to look at are 落 in
// row 7800 and 槾 in row 8399.
void 載入字庫O(CharacterTable& 字庫) { writeRuns(字庫, kBlockO); }

// A character moved between this block and the next changes two tables but neither of the loaders,
// because a loader names only its table and no row. The limits 8400 and 8999 stand in the runs and
// in the assertion, and nowhere in this function. The first character is 樊 and the last 躽.
void 載入字庫P(CharacterTable& 字庫) { writeRuns(字庫, kBlockP); }

// Nothing is returned, so a caller learns nothing here about how many rows were filled. The number
// is known beforehand instead: the assertion on the table names rows 9000 to 9599, 600 characters
// from 輶 to 激. A loader left out of the caller's sequence would therefore not be reported by any
// of the others.
void 載入字庫Q(CharacterTable& 字庫) { writeRuns(字庫, kBlockQ); }

// These 600 characters all have 17 strokes, so after this call a cell can be checked on its
// strokes without knowing its run: every row from 9600, 澧, to 10199, 縫, must give 17. The
// neighbouring blocks hold further 17-stroke rows, 114 at the end of kBlockQ and 74 at the start
// of kBlockS, so leaving out this call would tear a hole in the middle of that stroke count.
void 載入字庫R(CharacterTable& 字庫) { writeRuns(字庫, kBlockR); }

// The data stay constant in the program and the cells are filled from them, so the table is a
// second place where these characters live. A change made to the table later does not alter
// kBlockS, and calling the function again offers the same constants again. Its first character is
// 縻 in row 10200, its last 蹕 in row 10799.
void 載入字庫S(CharacterTable& 字庫) { writeRuns(字庫, kBlockS); }

// Row 11388 makes a good test of this call: 嚨 must come out with 19 strokes, and its neighbours in
// rows 11387 and 11389 with 20. If all three give the same count, the runs at the end of kBlockT
// have been joined. The block begins with 蹩 in row 10800 and ends with 櫳 in row 11399.
void 載入字庫T(CharacterTable& 字庫) { writeRuns(字庫, kBlockT); }

// With this block the rows reach 11999, and 800 rows are still to come from the last two loaders,
// 600 and 200. A lookup tried at this point would depend on the total, which 載入字庫W has not yet
// set. The ends of the block are 櫪 in row 11400 and 辯 in row 11999.
void 載入字庫U(CharacterTable& 字庫) { writeRuns(字庫, kBlockU); }

// This is the last loader that only writes rows. It must run before 載入字庫W, which ends the loading
// by setting the total: in the other order the total would already include rows 12000 to 12599
// while they were still unwritten, and a character such as 蘇 or 蘭 could be missed. The block goes
// from 邈 in row 12000 to 躥 in row 12599.
void 載入字庫V(CharacterTable& 字庫) { writeRuns(字庫, kBlockV); }

// Unlike the other loaders, this one has two duties and so a fixed place at the end: it writes the
// last rows and then sets the total. Called early, it would let the lookup run over rows that the
// other loaders have not filled. A new block added after it would need the total set behind that
// block instead, and kBuiltInRows changed to match the new last row.
void 載入字庫W(CharacterTable& 字庫) {
  // This writes 199 cells in rows 12600 to 12799. No run names row 12724, so these runs put
  // nothing there, and whoever walks through all the rows must be ready for a cell without a
  // character in that place. The highest row is 12799, so the table must have room for 12,800 rows
  // counted from 0. The placeholder "1" is written last; its element is None, so code that chooses
  // by element needs a case for it.
  writeRuns(字庫, kBlockW);
  // Only now, after the last cell, does the lookup reach the built-in rows.
  字庫.set字庫總數(CharacterTable::kBuiltInRows);
}

}  // namespace tk
