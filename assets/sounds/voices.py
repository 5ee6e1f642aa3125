"""Everything that the players say, in Mandarin, by a man and by a woman.

The words are written in pinyin with tone numbers: from characters the synthesiser would misread 地 and its like.
"""
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor

from sounds.encode import run, write_sound
from sounds.synth import RATE, pcm_to_wav

Speaker = namedtuple("Speaker", "prefix variant pitch first_phrase_id")
SPEAKERS = [Speaker("Man", "m3", 40, 1000), Speaker("Woman", "f3", 60, 2000)]

# By face, from the ace to the big joker, as players call them at the table.
FACES = ["jian1", "er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3", "shi2", "gou1", "quan1", "kai3",
         "xiao3 wang2", "da4 wang2"]
SMALL_JOKER = 14

CALLS = {
    "shunzi": "shun4 zi5",
    "liandui": "lian2 dui4",
    "sange": "san1 ge4",
    "sanshun": "san1 shun4",
    "sandaiyidui": "san1 dai4 yi2 dui4",
    "feiji": "fei1 ji1",
    "zhadan": "zha4 dan4",
    "wangzha": "wang2 zha4",
    "mingpai": "ming2 pai2",
    "jiaodizhu": "jiao4 di4 zhu3",
    "bujiao": "bu2 jiao4",
    "qiangdizhu0": "qiang3 di4 zhu3",
    "qiangdizhu1": "wo2 ye2 qiang3",
    "qiangdizhu2": "wo3 zai4 qiang3",
    "buqiang": "bu4 qiang3",
    "jiabei": "jia1 bei4",
    "bujiabei": "bu4 jia1 bei4",
    "buyao1": "bu2 yao4",
    "buyao2": "guo4",
    "buyao3": "yao4 bu4 qi3",
    "buyao4": "bu4 chu1",
    "dani1": "da4 ni3",
    "dani2": "guan3 shang4",
    "dani3": "ya1 si3",
}

# The chat's stock phrases, in the chat panel's order.
PHRASES = [
    "bu2 yao4 chao3 le5 bu2 yao4 chao3 le5, zhuan1 xin1 wan2 you2 xi4 ba5",
    "bu2 yao4 zou3, jue2 zhan4 dao4 tian1 liang4",
    "da4 jia1 hao3, hen3 gao1 xing4 jian4 dao4 ge4 wei4",
    "ge4 wei4 zhen1 shi4 bu4 hao3 yi4 si5, wo3 yao4 li2 kai1 yi2 hui4 er5",
    "he2 ni3 he2 zuo4 zhen1 shi4 tai4 yu2 kuai4 le5",
    "kuai4 dian3 a5, deng3 dao4 hua1 er5 dou1 xie4 le5",
    "ni3 de5 pai2 da3 de5 ye3 tai4 hao3 le5",
    "ni3 shi4 mei4 mei5 hai2 shi4 ge1 ge5",
    "jiao1 ge4 peng2 you5 ba5, neng2 gao4 su5 wo3 ni3 de5 lian2 xi4 fang1 fa3 ma5",
    "xia4 ci4 zai4 wan2 ba5, wo3 yao4 zou3 le5",
    "zai4 jian4 le5, wo3 hui4 xiang3 nian4 da4 jia1 de5",
    "zen3 me5 you4 duan4 xian4, wang3 luo4 zen3 me5 zhe4 me5 cha4 a5",
]

# Takes the edge off the synthesiser, and brings every line to one loudness.
POLISH = "gain -6 highpass 90 lowpass 5500 pad 0 0.06 reverb 12 50 30 gain -n -2"


def lines(speaker):
    """Yields (file name, words)."""
    for face, words in enumerate(FACES, start=1):
        yield f"{speaker.prefix}_{face}.wav", words
        yield f"{speaker.prefix}_dui{face}.{'wav' if face < SMALL_JOKER else 'mp3'}", f"dui4 {words}"
    for name, words in CALLS.items():
        yield f"{speaker.prefix}_{name}.wav", words
    for index, words in enumerate(PHRASES):
        yield f"{speaker.first_phrase_id + index}.ogg", words


def speak(speaker, words):
    voice = f"cmn-latn-pinyin+{speaker.variant}"
    speech = run(["espeak-ng", "-v", voice, "-p", str(speaker.pitch), "-s", "165", "-z", "--stdout", words])
    output = ["-t", "s16", "-r", str(RATE), "-c", "1", "-"]
    return pcm_to_wav(run(["sox", "-R", "-V1", "-t", "wav", "-", *output, *POLISH.split()], speech))


def build(out):
    def record(speaker, name, words):
        write_sound(out, name, speak(speaker, words))

    with ThreadPoolExecutor(4) as pool:
        takes = [pool.submit(record, speaker, *line) for speaker in SPEAKERS for line in lines(speaker)]
    for take in takes:
        take.result()
