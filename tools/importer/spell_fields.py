"""The short casting fields of spells and powers in the program's Portuguese forms.

Casting time, range, duration and area arrive as the SRD's English phrases. The casting code
reads a few exact words ("1 Ação Rápida", "Pessoal", "Toque"...) and computes amounts from
FIXO + NUM x (caster level / NIV), with "$" standing where the amount goes in the text, so the
phrases are parsed into those parts; whatever is left is put into Portuguese with the
glossary (tools/importer/pt/glossario.tsv).
"""

import os
import re

PT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'pt')


def _read_glossary():
    out = []
    with open(os.path.join(PT, 'glossario.tsv'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            cells = line.rstrip('\n').split('\t')
            if len(cells) >= 2 and cells[0].strip():
                out.append((cells[0].strip(), cells[1].strip()))
    # Longest first, so "creature touched" wins over "creature".
    out.sort(key=lambda p: -len(p[0]))
    return out


GLOSSARY = _read_glossary()
_GLOSS = {en.lower(): pt for en, pt in GLOSSARY}
# One pass over the phrase, so a Portuguese word put in is never taken for an English one.
_GLOSS_RE = re.compile(r'(?<![\w-])(' + '|'.join(re.escape(en) for en, _ in GLOSSARY) + r')(?![\w-])', re.I)


def _gloss(m):
    pt = _GLOSS[m.group(0).lower()]
    return (pt[:1].upper() + pt[1:]) if m.group(0)[:1].isupper() else pt


def number_pt(v):
    """A number with the decimal comma and the thousands point, without needless decimals."""
    v = round(v, 2)
    whole = int(v)
    frac = round(v - whole, 2)
    text = f'{whole:,}'.replace(',', '.')
    if frac:
        text += (f'{frac:.2f}'[1:]).rstrip('0').replace('.', ',')
    return text


def metres(ft):
    # Table-top convention: 5 ft = 1,5 m.
    return number_pt(ft * 0.3)


def kilos(lb):
    return number_pt(lb * 0.5)


def _num(text):
    return float(text.replace(',', ''))


def units_pt(text):
    """Feet, miles and pounds of a phrase in metres, kilometres and kilograms."""
    t = re.sub(r'(\d[\d,]*(?:\.\d+)?)[- ]?(?:ft\.|feet|foot)(?:\s*-(?=\w))?',
               lambda m: metres(_num(m.group(1))) + ' m ', text)
    t = re.sub(r'(\d[\d,]*)\s*sq\. m ', lambda m: m.group(1) + ' m² ', t)
    t = re.sub(r'(\d[\d,]*(?:\.\d+)?) (?:sq\. ft\.)', lambda m: number_pt(_num(m.group(1)) * 0.09) + ' m²', t)
    t = re.sub(r'(\d[\d,]*(?:\.\d+)?) cu\. ft\.', lambda m: number_pt(_num(m.group(1)) * 0.027) + ' m³', t)
    t = re.sub(r'\b(one|\d[\d,]*)[- ]miles?\b',
               lambda m: number_pt((1 if m.group(1).lower() == 'one' else _num(m.group(1))) * 1.5) + ' km', t, flags=re.I)
    t = re.sub(r'(\d[\d,]*(?:\.\d+)?) ?(?:lb\.|lbs\.|pounds?)', lambda m: kilos(_num(m.group(1))) + ' kg', t)
    return re.sub(r' +', ' ', t).replace(' m /', ' m/').replace(' )', ')').replace(' ,', ',').replace(' ;', ';').replace(' .', '.').strip()


def words_pt(text):
    """A short rules phrase in Portuguese: units converted, then the glossary's terms."""
    if not text:
        return text
    t = units_pt(text)
    t = re.sub(r'\s*/\s*(?:(\d+) )?(caster )?levels?\b',
               lambda m: ' a cada ' + m.group(1) + ' níveis' if m.group(1) else ' por nível', t, flags=re.I)
    t = _GLOSS_RE.sub(_gloss, t)
    # "6 m raio de explosão" reads "explosão de 6 m de raio".
    t = re.sub(r'(\d[\d.,]*) (k?m) raio (?:de )?(explosão|dispersão|emanação|em hemisfério)(?: em hemisfério)?',
               lambda m: f'{m.group(3)} de {m.group(1)} {m.group(2)} de raio', t)
    t = re.sub(r'\s+', ' ', t).strip()
    return t[:1].upper() + t[1:]


# Casting time --------------------------------------------------------------------------

_TIME_UNITS = {'round': 'Rod', 'minute': 'Min', 'hour': 'Hrs', 'day': 'Dias'}


def casting_time(text):
    """'1 standard action' -> '1 Ação'; the words the program writes out in full."""
    if not text:
        return 'Veja o texto'
    low = re.sub(r'\s+', ' ', text.strip().lower()).replace('standardaction', 'standard action')
    main = re.split(r';| or ', low)[0].strip()
    if main in ('livre',):
        return 'Livre'
    if main.startswith('1 ação'):
        return '1 Ação'
    if re.fullmatch(r'(1|one) (standard )?action', main):
        return '1 Ação'
    if re.fullmatch(r'(1|one) (swift|quickened) action', main):
        return '1 Ação Rápida'
    if re.fullmatch(r'(1|one) immediate action', main):
        return '1 Ação Imediata'
    if re.fullmatch(r'(1|one) free action', main):
        return 'Livre'
    if re.fullmatch(r'(1|one) (full )?round', main):
        return 'Rodada'
    m = re.fullmatch(r'(\d+|one) (?:full )?(round|minute|hour|day)s?', main)
    if m:
        n = '1' if m.group(1) == 'one' else m.group(1)
        return f'{n} {_TIME_UNITS[m.group(2)]}'
    return 'Veja o texto'


# Range ---------------------------------------------------------------------------------

_RANGE_WORDS = (('close', 'Curto'), ('medium', 'Médio'), ('long', 'Longo'), ('personal', 'Pessoal'),
                ('touch', 'Toque'), ('unlimited', 'Ilimitado'))


def range_pt(text):
    if not text:
        return None
    low = text.strip().lower()
    for en, pt in _RANGE_WORDS:
        if low.startswith(en):
            return pt
    if low == 'none':
        return 'Nenhum'
    return words_pt(text)


# Duration ------------------------------------------------------------------------------

_DUR_UNITS = {'round': 'Rod', 'min': 'Min', 'minute': 'Min', 'hour': 'Hrs', 'day': 'Dias'}
_UNIT = r'(round|min\.?|minute|hour|day)s?'
_PER = r'\s*(?:/|per )\s*(?:(\d+|two|three) )?(?:caster )?levels?'
_WORD_NUM = {'one': 1, 'two': 2, 'three': 3, 'seven': 7, 'sixty': 60}


def _n(text):
    return _WORD_NUM.get(text.lower(), None) if not text[0].isdigit() else int(text)


def duration_pt(text):
    """(DUR_DESC, FIXO, NUM, NIV, dismissible): the first amount of the phrase becomes "$"
    in front of its unit abbreviation, the rest of the phrase is translated around it."""
    out = dict(DUR_DESC=None, DUR_FIXO=None, DUR_NUM=None, DUR_NIV=None, DISCIPAVEL=None)
    if not text:
        return out
    t = re.sub(r'\s+', ' ', text.strip())
    low = t.lower()
    if '(d)' in low:
        out['DISCIPAVEL'] = '1'
    t = re.sub(r'\s*\(D\)', '', t, flags=re.I).strip()
    # Amount per level, e.g. "1 min./level", "1 round per three levels", "2 hours/level".
    m = re.search(r'\b(\d+|one) ?' + _UNIT + r'\.?' + _PER, t, re.I)
    if m:
        unit = _DUR_UNITS[m.group(2).lower().rstrip('.')]
        per = _n(m.group(3)) if m.group(3) else 1
        out.update(DUR_NUM=str(_n(m.group(1))), DUR_NIV=str(per))
        rest = _rest_pt(t[:m.start()], t[m.end():])
        out['DUR_DESC'] = _tidy(rest[0] + f'{unit} $' + rest[1])
        return out
    # A fixed amount, e.g. "24 hours", "20 rounds".
    m = re.search(r'\b(\d+|one|seven|sixty) (?:full )?' + _UNIT + r'\b\.?', t, re.I)
    if m and not re.search(r'\d+d\d+', t[:m.end()]):
        unit = _DUR_UNITS[m.group(2).lower().rstrip('.')]
        out['DUR_FIXO'] = str(_n(m.group(1)))
        rest = _rest_pt(t[:m.start()], t[m.end():])
        out['DUR_DESC'] = _tidy(rest[0] + f'{unit} $' + rest[1])
        return out
    if t.lower() == 'one usage per two levels':
        out.update(DUR_DESC='$ usos', DUR_NUM='1', DUR_NIV='2')
        return out
    out['DUR_DESC'] = _lead_word(words_pt(t))
    return out


def _tidy(text):
    return re.sub(r'([(/]) ', r'\1', text).strip()


_LEAD = (('Instantânea', 'Inst'), ('Permanente', 'Perm'), ('Concentração', 'Conc'))


def _lead_word(text):
    for word, abbr in _LEAD:
        if text.startswith(word):
            return abbr + text[len(word):]
    return text


def _rest_pt(before, after):
    b = _lead_word(words_pt(before.strip())) if before.strip() else ''
    a = words_pt(after.strip()) if after.strip() else ''
    if a and a[0].isalpha() and not a.lower().startswith(('ou', 'e ', 'até', 'mais', 'por', 'para', 'no ', 'na ', 'em ')):
        a = a[0].lower() + a[1:]
    if a and a[0].isalpha():
        a = a[0].lower() + a[1:] if not a.startswith(('Veja', 'Inst', 'Conc', 'Perm')) else a
    return (b + ' ' if b else ''), ((' ' if a and a[0] not in ',;)' else '') + a if a else '')


# Area, targets, effect -----------------------------------------------------------------

# Phrases whose amount the patterns below cannot find: (text, FIXO, NUM, NIV).
AREA_WHOLE = {
    'Ethereal 5-ft. by 8-ft. opening, 10 ft. deep + 5 ft. deep per three levels':
        ('Abertura etérea de 1,5 m por 2,4 m, com $ m de profundidade', '3', '1,5', '3'),
    'A demiplane on the Ethereal Plane centered on your location':
        ('Um semiplano no Plano Etéreo, centrado onde você está', None, None, None),
    'Aura of one thousand insects that surrounds you in a 10-ft. -radius spread':
        ('Aura de mil insetos que envolve você numa dispersão de 3 m de raio', None, None, None),
    'One duplicate of caster':
        ('Uma duplicata do conjurador', None, None, None),
    'A bolt 5 ft. wide by 300 ft. long, or 10 ft. wide by 150 ft. long':
        ('Um raio de 1,5 m de largura por 90 m de comprimento, ou de 3 m de largura por 45 m de comprimento', None, None, None),
    'Visual figment that can extend for up to twenty 30-ft. cubes (S)':
        ('Ideia visual que pode ocupar até vinte cubos de 9 m (S)', None, None, None),
    'A bolt 5 ft. wide to 300 ft. long; or a 10-ft. -radius emanation; or a wall whose area is up to one 200-ft. square; or a sphere or hemi-sphere with a radius of up to 20 ft.':
        ('Um raio de 1,5 m de largura por 90 m de comprimento; ou uma emanação de 3 m de raio; ou uma muralha de até um quadrado de 60 m; ou uma esfera ou hemisfério de até 6 m de raio', None, None, None),
    'A demiplane coterminous with the Ethereal Plane, centered on your location':
        ('Um semiplano contíguo ao Plano Etéreo, centrado onde você está', None, None, None),
    'One arrow of acid':
        ('Uma flecha de ácido', None, None, None),
    'One missile of acid':
        ('Um míssil de ácido', None, None, None),
    'Weapon touched or fifty projectiles (all of which must be in contact with each other at the time of casting)':
        ('Arma tocada ou cinquenta projéteis (todos encostados uns nos outros no momento da conjuração)', None, None, None),
    'One ropelike object, length up to 50 ft. + 5 ft./level; see text':
        ('Um objeto semelhante a uma corda, com até $ m de comprimento; veja o texto', '15', '1,5', '1'),
    'The door, chest, or portal touched, up to 30 sq. ft./level in size':
        ('A porta, baú ou passagem tocada, com até $ m²', None, '2,7', '1'),
    'One personal rune or mark, all of which must fit within 1 sq. ft.':
        ('Uma runa ou marca pessoal, que precisa caber em 0,09 m²', None, None, None),
    'Wall of whirling blades up to 20 ft. long/level, or a ringed wall of whirling blades with a radius of up to 5 ft. per two levels; either form 20 ft. high':
        ('Muralha de lâminas giratórias com até $ m de comprimento, ou muralha circular de lâminas com raio de até 1,5 m a cada dois níveis; as duas com 6 m de altura', None, '6', '1'),
    'One primary target, plus one secondary target/level (each of which must be within 30 ft. of the primary target)':
        ('Um alvo primário, mais $ alvos secundários (cada um a até 9 m do alvo primário)', None, '1', '1'),
    'Metal equipment of one creature per two levels, no two of which can be more than 30 ft. apart; or 25 lb. of metal/level, none of which can be more than 30 ft. away from any of the rest':
        ('O equipamento de metal de $ criaturas, a no máximo 9 m umas das outras; ou 12,5 kg de metal por nível, sem nenhuma parte a mais de 9 m das outras', None, '1', '2'),
    'One clone':
        ('Um clone', None, None, None),
    'One swarm of centipedes per two levels':
        ('$ enxames de centopeias', None, '1', '2'),
    'Nonlawful creatures in a 40-ft. -radius spread centered on you':
        ('Criaturas não leais numa dispersão de 12 m de raio centrada em você', None, None, None),
    'You and a touched evil creature from another plane; or you and an enchantment or evil spell on a touched creature or object':
        ('Você e uma criatura maligna de outro plano que você toca; ou você e um encantamento ou magia maligna numa criatura ou objeto tocado', None, None, None),
    'Fifty projectiles, all of which must be in contact with each other at the time of casting':
        ('Cinquenta projéteis, todos encostados uns nos outros no momento da conjuração', None, None, None),
    'One living creature/level, no two of which may be more than 30 ft. apart':
        ('$ criaturas vivas, a no máximo 9 m umas das outras', None, '1', '1'),
    'Metal equipment of one creature per two levels, no two of which can be more than 30 ft. apart; or 25 lb. of metal/level, all of which must be within a 30-ft. circle':
        ('O equipamento de metal de $ criaturas, a no máximo 9 m umas das outras; ou 12,5 kg de metal por nível, todo dentro de um círculo de 9 m', None, '1', '2'),
    'Several living creatures, no two of which may be more than 30 ft. apart':
        ('Várias criaturas vivas, a no máximo 9 m umas das outras', None, None, None),
    'One swarm of locusts per three levels, each of which must be adjacent to at least one other swarm':
        ('$ enxames de gafanhotos, cada um ao lado de pelo menos outro enxame', None, '1', '3'),
    'One object weighing 10 lb. or less whose longest dimension is 6 ft. or less':
        ('Um objeto de até 5 kg cuja maior dimensão seja de até 1,8 m', None, None, None),
    'One weapon or fifty projectiles, all of which must be in contact with each other at the time of casting':
        ('Uma arma ou cinquenta projéteis, todos encostados uns nos outros no momento da conjuração', None, None, None),
    'One door, box, or chest with an area of up to 10 sq. ft./level':
        ('Uma porta, caixa ou baú com área de até $ m²', None, '0,9', '1'),
    'Phantom watchdog':
        ('Cão de guarda fantasma', None, None, None),
    'Extradimensional mansion, up to three 10-ft. cubes/level (S)':
        ('Mansão extradimensional de até $ cubos de 3 m (S)', None, '3', '1'),
    'Up to five creatures, no two of which can be more than 15 ft. apart':
        ('Até cinco criaturas, a no máximo 4,5 m umas das outras', None, None, None),
    'One weapon or fifty projectiles (all of which must be in contact with each other at the time of casting)':
        ('Uma arma ou cinquenta projéteis (todos encostados uns nos outros no momento da conjuração)', None, None, None),
    'Visual figment that cannot extend beyond four 10-ft. cubes + one 10-ft. cube/level (S)':
        ('Ideia visual que ocupa no máximo $ cubos de 3 m (S)', '4', '1', '1'),
    'Object weighing up to 30 lb. or portal that can be opened or closed':
        ('Objeto de até 15 kg ou passagem que possa ser aberta ou fechada', None, None, None),
    'Nonlawful creatures within a burst that fills a 30-ft. cube':
        ('Criaturas não leais numa explosão que enche um cubo de 9 m', None, None, None),
    'Figment that cannot extend beyond a 20-ft. cube + one 10-ft. cube/level (S)':
        ('Ideia que ocupa no máximo um cubo de 6 m mais $ cubos de 3 m (S)', None, '1', '1'),
    'One or two called elementals or outsiders, totaling no more than 12 HD, which cannot be more than 30 ft. apart when they appear':
        ('Um ou dois elementais ou extraplanares chamados, com no máximo 12 DV no total, a no máximo 9 m um do outro ao aparecer', None, None, None),
    'Visual figment that cannot extend beyond a 20-ft. cube + one 10-ft. cube/level (S)':
        ('Ideia visual que ocupa no máximo um cubo de 6 m mais $ cubos de 3 m (S)', None, '1', '1'),
    'One shadow duplicate':
        ('Uma duplicata de sombra', None, None, None),
    'One willing living creature per three levels, no two of which may be more than 30 ft. apart':
        ('$ criaturas vivas voluntárias, a no máximo 9 m umas das outras', None, '1', '3'),
    'One duplicate creature':
        ('Uma criatura duplicada', None, None, None),
    'Stone or stone object touched, up to 10 cu. ft. + 1 cu. ft./level':
        ('Pedra ou objeto de pedra tocado, de até $ m³', '0,27', '0,03', '1'),
    'One swarm of bats, rats, or spiders':
        ('Um enxame de morcegos, ratos ou aranhas', None, None, None),
    'Opaque sheet of flame up to 20 ft. long/level or a ring of fire with a radius of up to 5 ft. per two levels; either form 20 ft. high':
        ('Lâmina opaca de chamas com até $ m de comprimento, ou anel de fogo com raio de até 1,5 m a cada dois níveis; as duas com 6 m de altura', None, '6', '1'),
    'Wall whose area is up to one 10-ft. square/level':
        ('Muralha com área de até $ quadrados de 3 m', None, '1', '1'),
    'Anchored plane of ice, up to one 10-ft. square/level, or hemisphere of ice with a radius of up to 3 ft. + 1 ft./level':
        ('Plano de gelo ancorado de até $ quadrados de 3 m, ou hemisfério de gelo com raio de até 0,9 m + 0,3 m por nível', None, '1', '1'),
    'Iron wall whose area is up to one 5-ft. square/level; see text':
        ('Muralha de ferro com área de até $ quadrados de 1,5 m; veja o texto', None, '1', '1'),
    'Stone wall whose area is up to one 5-ft. square/level (S)':
        ('Muralha de pedra com área de até $ quadrados de 1,5 m (S)', None, '1', '1'),
    'One created astral construct':
        ('Um constructo astral criado', None, None, None),
    'A normal bolt, arrow, or sling bullet':
        ('Um virote, flecha ou bala de funda comum', None, None, None),
    'One humanoid creature that has 4 HD or less':
        ('Uma criatura humanoide de 4 DV ou menos', None, None, None),
    'An astral construct you manifest':
        ('Um constructo astral que você manifesta', None, None, None),
    'Any two creatures no more than 15 ft. apart':
        ('Duas criaturas quaisquer a no máximo 4,5 m uma da outra', None, None, None),
    'Up to five creatures or objects; no two targets can be more than 15 ft. apart.':
        ('Até cinco criaturas ou objetos, a no máximo 4,5 m uns dos outros', None, None, None),
    'An opaque sheet of energy up to 20 ft. long/level or a ring of energy with a radius of up to 5 ft./2 levels':
        ('Lâmina opaca de energia com até $ m de comprimento, ou anel de energia com raio de até 1,5 m a cada dois níveis', None, '6', '1'),
    'You and one other touched willing creature/three levels; all targets must be joined by linked hands':
        ('Você e $ outras criaturas voluntárias tocadas; todos os alvos de mãos dadas', None, '1', '3'),
    'Any two living creatures that are initially no more than 30 ft. apart.':
        ('Duas criaturas vivas quaisquer, inicialmente a no máximo 9 m uma da outra', None, None, None),
    'A demiplane coterminous with the Astral Plane, centered on your location':
        ('Um semiplano contíguo ao Plano Astral, centrado onde você está', None, None, None),
    'One weapon or fifty projectiles, all of which must be in contact with each other at the time of manifestation':
        ('Uma arma ou cinquenta projéteis, todos encostados uns nos outros no momento da manifestação', None, None, None),
    'You and one other willing creature within range that has an Intelligence score of 3 or higher':
        ('Você e outra criatura voluntária dentro do alcance, com Inteligência 3 ou mais', None, None, None),
    'Any psionic creature':
        ('Qualquer criatura psiônica', None, None, None),
    'Door, chest, or portal touched, up to 30 sq. ft./level in size':
        ('Porta, baú ou passagem tocada, com até $ m²', None, '2,7', '1'),
    'One object you can hold or carry in one hand, weighing up to 10 lb./level':
        ('Um objeto que você segure ou carregue numa mão, de até $ kg', None, '5', '1'),
    'One object at a time':
        ('Um objeto por vez', None, None, None),
    'Wall whose area is up to one 10-ft. square/level or a sphere or hemisphere with a radius of up to 1 ft./level':
        ('Muralha com área de até $ quadrados de 3 m, ou esfera ou hemisfério com raio de até 0,3 m por nível', None, '1', '1'),
    '2-mile-radius emanation': ('Emanação de 3 km de raio', None, None, None),
    '2-mile-radius circle, centered on you; see text': ('Círculo de 3 km de raio centrado em você; veja o texto',
                                                        None, None, None),
    '5-mile radius, centered on you': ('Raio de 7,5 km centrado em você', None, None, None),
    '5-ft. -radius circle that teleports those who activate it':
        ('Círculo de 1,5 m de raio que teletransporta quem o ativar', None, None, None),
    'Up to one animal (Gargantuan or smaller) per two levels, no two of which can be more than 30 ft. apart':
        ('Até $ animais (Imenso ou menor), a no máximo 9 m uns dos outros', None, '1', '2'),
    'Creature or creatures touched (up to one/level)': ('Criatura ou criaturas tocadas (até $)', None, '1', '1'),
    'You and touched creature or creatures (up to one/level)':
        ('Você e criatura ou criaturas tocadas (até $)', None, '1', '1'),
    'Up to 2 gallons of water/level': ('Até $ litros de água', None, '8', '1'),
    'One Medium or smaller freefalling object or creature/level, no two of which may be more than 20 ft. apart':
        ('$ objetos ou criaturas Médios ou menores em queda livre, a no máximo 6 m uns dos outros', None, '1', '1'),
    '5 ft. by 8 ft. opening, 10 ft. deep plus 5 ft. deep per three additional levels':
        ('Abertura de 1,5 m por 2,4 m, com $ m de profundidade', '3', '1,5', '3'),
    'Ethereal 5 ft. by 8 ft. opening, 10 ft. deep + 5 ft. deep per three levels':
        ('Abertura etérea de 1,5 m por 2,4 m, com $ m de profundidade', '3', '1,5', '3'),
    'Up to one creature touched per four levels': ('Até $ criaturas tocadas', None, '1', '4'),
    'One creature plus one additional creature per four levels, no two of which can be more than 30 ft. apart':
        ('$ criaturas, a no máximo 9 m umas das outras', '1', '1', '4'),
    'One chest and up to 1 cu. ft. of goods/caster level': ('Um baú e até $ m³ de bens', None, '0,03', '1'),
    '1 Small wooden object/level, all within a 20-ft. radius':
        ('$ objetos de madeira Pequenos, todos dentro de um raio de 6 m', None, '1', '1'),
}


def _read_areas():
    out = {}
    with open(os.path.join(PT, 'areas.tsv'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            en, pt = line.rstrip('\n').split('\t')
            out[re.sub(r'\s+', ' ', en.strip())] = pt.strip()
    return out


# Whole phrases in Portuguese where the word-by-word pass would leave English (pt/areas.tsv).
AREA_TEXT = _read_areas()


def area_pt(text):
    """(AEA_DESC, FIXO, NUM, NIV): a level-scaled count or size becomes "$"."""
    out = _area_parts(text)
    t = re.sub(r'\s+', ' ', (text or '').strip())
    if t in AREA_TEXT:
        out['AEA_DESC'] = AREA_TEXT[t]
    return out


def _area_parts(text):
    out = dict(AEA_DESC=None, AEA_FIXO=None, AEA_NUM=None, AEA_NIV=None)
    if not text:
        return out
    t = re.sub(r'\s+', ' ', text.strip())
    if t in AREA_WHOLE:
        desc, fixo, num, niv = AREA_WHOLE[t]
        return dict(AEA_DESC=desc, AEA_FIXO=fixo, AEA_NUM=num, AEA_NIV=niv)
    if t.lower() == 'none':
        out['AEA_DESC'] = 'Nenhum'
        return out
    # "25 ft. + 5 ft./2 levels": a fixed part and a part per levels.
    m = re.search(r'(\d[\d,]*) ft\. ?\+ ?(\d[\d,]*) ft\.' + _PER, t, re.I)
    if m:
        out.update(AEA_FIXO=metres(_num(m.group(1))), AEA_NUM=metres(_num(m.group(2))),
                   AEA_NIV=str(_n(m.group(3)) if m.group(3) else 1))
        return _with_dollar(out, t, m, ' m')
    # "one creature/level", "one 10-ft. cube/level", "two 10-ft. cubes/level".
    m = re.search(r'\b(\d[\d,]*|one|two) ((?:[\w-]+ ){0,3}?[\w-]+?)\.?' + _PER, t, re.I)
    if m and not re.match(r'\d', m.group(2)):
        n = _n(m.group(1)) if not m.group(1)[0].isdigit() else None
        if n is not None:
            out.update(AEA_NUM=str(n), AEA_NIV=str(_n(m.group(3)) if m.group(3) else 1))
            desc = words_pt(t[:m.start()] + '$ ' + _plural(m.group(2)) + t[m.end():])
            out['AEA_DESC'] = desc
            return out
    # "up to two 10-ft. cubes/level", "30-ft. cube/level": a number of cubes or squares per level.
    m = re.search(r'\b(?:(one|two|three|a) )?(\d+)-ft\.? (cube|square)s?' + _PER, t, re.I)
    if m:
        n = 1 if (m.group(1) or 'a').lower() in ('a', 'one') else _n(m.group(1))
        out.update(AEA_NUM=str(n), AEA_NIV=str(_n(m.group(4)) if m.group(4) else 1))
        kind = {'cube': 'cubos', 'square': 'quadrados'}[m.group(3).lower()]
        return _with_dollar(out, t, m, f' {kind} de {metres(int(m.group(2)))} m', bare=True)
    # "20 ft. long/level", "1-ft.-diameter/level": a length per level.
    m = re.search(r'(\d[\d,]*)[- ]?ft\.? ?-?(long|wide|high|deep|thick|radius|diameter)' + _PER, t, re.I)
    if m:
        out.update(AEA_NUM=metres(_num(m.group(1))), AEA_NIV=str(_n(m.group(3)) if m.group(3) else 1))
        word = {'long': 'de comprimento', 'wide': 'de largura', 'high': 'de altura', 'deep': 'de profundidade',
                'thick': 'de espessura', 'radius': 'de raio', 'diameter': 'de diâmetro'}[m.group(2).lower()]
        return _with_dollar(out, t, m, ' m ' + word)
    # "1 cu. ft./level", "10 ft./level", "5 sq. ft./level": a size per level.
    m = re.search(r'(\d[\d,]*)[- ]?(ft\.|sq\. ft\.|cu\. ft\.|lb\.)' + _PER, t, re.I)
    if m:
        factor, unit = {'ft.': (0.3, ' m'), 'sq. ft.': (0.09, ' m²'), 'cu. ft.': (0.027, ' m³'),
                        'lb.': (0.5, ' kg')}[m.group(2).lower()]
        out.update(AEA_NUM=number_pt(_num(m.group(1)) * factor), AEA_NIV=str(_n(m.group(3)) if m.group(3) else 1))
        return _with_dollar(out, t, m, unit)
    # "2 HD/level", "one 10-ft. cube/level"
    m = re.search(r'(\d+) HD' + _PER, t, re.I)
    if m:
        out.update(AEA_NUM=m.group(1), AEA_NIV=str(_n(m.group(2)) if m.group(2) else 1))
        out['AEA_DESC'] = words_pt(t[:m.start()] + '$ DV' + t[m.end():])
        return out
    m = re.search(r'\bone (\d[\d,]*-ft\. (?:cube|square))s?/levels?', t, re.I)
    if m:
        out.update(AEA_NUM='1', AEA_NIV='1')
        out['AEA_DESC'] = words_pt(t[:m.start()] + '$ ' + m.group(1) + 's' + t[m.end():])
        return out
    out['AEA_DESC'] = words_pt(t)
    return out


def _with_dollar(out, t, m, unit, bare=False):
    text = words_pt(t[:m.start()] + ' QQDOLLARQQ ' + t[m.end():])
    out['AEA_DESC'] = re.sub(r'\s*qqdollarqq\s*', ' $' + unit + ' ', text, flags=re.I).strip()
    out['AEA_DESC'] = re.sub(r' +([,;)])', r'\1', re.sub(r'\( +', '(', out['AEA_DESC']))
    out['AEA_DESC'] = out['AEA_DESC'][:1].upper() + out['AEA_DESC'][1:]
    return out


def _plural(word):
    w = word.strip()
    if w.endswith(' touched'):
        return _plural(w[:-8]) + ' touched'
    if w.endswith(('y',)) and not w.endswith(('ey', 'ay')):
        return w[:-1] + 'ies'
    if w.endswith(('s', 'x', 'ch')):
        return w + 'es'
    return w + 's'


# Descriptors ---------------------------------------------------------------------------

# One list for the SRD's subschools and descriptors, in the words the element filter and the
# caster-level bonuses of the rules use.
DESCRIPTORS = {
    'acid': 'Ácido', 'air': 'Ar', 'chaotic': 'Caos', 'cold': 'Frio', 'darkness': 'Trevas',
    'death': 'Morte', 'earth': 'Terra', 'electricity': 'Eletricidade', 'evil': 'Mal', 'fear': 'Medo',
    'fire': 'Fogo', 'force': 'Energia', 'good': 'Bem', 'lawful': 'Ordem', 'light': 'Luz',
    'sonic': 'Sônico', 'water': 'Água', 'mind-affecting': 'Ação Mental',
    'language-dependent': 'Dependente de Idioma', 'language dependent': 'Dependente de Idioma',
    'teleportation': 'Teletransporte', 'transportation': 'Teletransporte', 'creation': 'Criação',
    'healing': 'Cura', 'calling': 'Chamado', 'summoning': 'Convocação', 'compulsion': 'Compulsão',
    'charm': 'Encanto', 'figment': 'Ideia', 'glamer': 'Sensação', 'pattern': 'Padrão',
    'phantasm': 'Fantasma', 'shadow': 'Sombra', 'scrying': 'Vidência', 'see text': 'Veja o texto',
}
DESCRIPTOR_WORDS = sorted(set(DESCRIPTORS.values()))


def descriptors_pt(*texts):
    """Subschool and descriptors as one list of Portuguese words, each once."""
    out = []
    for text in texts:
        if not text:
            continue
        for part in re.split(r',|\bor\b|\band\b', text):
            p = part.strip().lower()
            if not p:
                continue
            if p.startswith('see text'):
                p = 'see text'
            word = DESCRIPTORS.get(p)
            if word is None:
                raise SystemExit(f'descriptor without a Portuguese word: "{part.strip()}"')
            if word not in out:
                out.append(word)
    if 'Veja o texto' in out and len(out) > 1:
        out.remove('Veja o texto')
    return ', '.join(out) or None
