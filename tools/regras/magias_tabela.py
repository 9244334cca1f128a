"""Spell and power effects for tools/regras/efeitos.py: the effect family of every spell, the
save and its effect in the dice form's words, damage and healing by caster level, and the
benefit and failure strings of the spells whose effect is a bonus, a penalty or a condition."""

import html
import re
import sys

# Action ids of the conditions a spell switches on ("<STS>").
ABALADO, AMEDRONTADO, APAVORADO, ATORDOADO, CEGO, SURDO, CONFUSO = 126, 127, 128, 130, 131, 132, 133
ENJOADO, NAUSEADO, EXAUSTO, FATIGADO, ENREDADO, PARALISADO = 134, 135, 137, 138, 139, 142
PETRIFICADO, FASCINADO, PASMO, INVISIVEL, CAMUFLAGEM, CAMUFLAGEM_TOTAL = 143, 144, 147, 148, 154, 156
INCONSCIENTE, ZONZO, OFUSCADO = 181, 163, 152


def sts(acao, alvo=1):
    return f'<BC>|<STS>{acao}|<ALV>{alvo}|'


def atributo(tag, valor, btp=26, alvo=1):
    return f'<BC>|<BTP>{btp}|<{tag}>{valor}|<ALV>{alvo}|'


# Portuguese name -> (BENEFICIOS, FRACASSO, AUTOMACAO, FILTRO or None). BENEFICIOS is what the
# spell does, or "." where a passed save gives nothing; FRACASSO what a failed save gives.
# Bonus types: 3 armour, 4 natural armour enhancement, 7 deflection, 9 morale, 12 resistance,
# 14 luck, 16 size, 19 shield, 20 dodge, 26 enhancement, 32 speed.
MAO = {
    'Força do Touro': (atributo('FOR', 4), None, '0', 'Buff'),
    'Força do Touro em Massa': (atributo('FOR', 4), None, '0', 'Buff'),
    'Agilidade do Gato': (atributo('DES', 4), None, '0', 'Buff'),
    'Agilidade do Gato em Massa': (atributo('DES', 4), None, '0', 'Buff'),
    'Vigor do Urso': (atributo('CON', 4), None, '0', 'Buff'),
    'Vigor do Urso em Massa': (atributo('CON', 4), None, '0', 'Buff'),
    'Astúcia da Raposa': (atributo('INT', 4), None, '0', 'Buff'),
    'Astúcia da Raposa em Massa': (atributo('INT', 4), None, '0', 'Buff'),
    'Sabedoria da Coruja': (atributo('SAB', 4), None, '0', 'Buff'),
    'Sabedoria da Coruja em Massa': (atributo('SAB', 4), None, '0', 'Buff'),
    'Esplendor da Águia': (atributo('CAR', 4), None, '0', 'Buff'),
    'Esplendor da Águia em Massa': (atributo('CAR', 4), None, '0', 'Buff'),
    'Bênção': ('<BC>|<BTP>9|<AC>1|<TPA>ALL|<ALV>1|@<BC>|<BTP>9|<AÇA>28[1]|', None, '0', 'Buff'),
    'Perdição': ('.', '<BC>|<BTP>9|<AC>-1|<TPA>ALL|<ALV>1|@<BC>|<BTP>9|<AÇA>28[-1]|', '0', 'Debuff'),
    'Escudo Arcano': ('<BC>|<BTP>19|<CA>4|<ALV>0|', None, '0', 'Buff'),
    'Armadura Arcana': ('<BC>|<BTP>3|<CA>4|<ALV>1|', None, '0', 'Buff'),
    # +2 growing by 1 every six caster levels: the base is applied, the growth by hand.
    'Escudo da Fé': ('<BC>|<BTP>7|<CA>2|<ALV>1|', None, '1', 'Buff'),
    'Resistência': ('<BC>|<BTP>12|<FORT>1|<REF>1|<VON>1|<ALV>1|', None, '0', 'Buff'),
    'Orientação': ('<BC>|<BTP>6|<TT>1|<ALV>1|', None, '1', 'Buff'),
    'Virtude': ('<BC>|<PV>1|<ALV>1|', None, '0', 'Buff'),
    'Oração': ('<BC>|<BTP>14|<AC>1|<DN>1|<TPA>ALL|<ALV>1|@<BC>|<BTP>14|<FORT>1|<REF>1|<VON>1|<PRCATR>ALL[1]|',
               None, '1', 'Buff'),
    'Favor Divino': ('<BC>|<BTP>14|<AC>1|<DN>1|<TPA>ALL|<ALV>0|', None, '1', 'Buff'),
    'Auxílio Divino': ('<BC>|<BTP>9|<AC>1|<TPA>ALL|<ALV>1|@<BC>|<BTP>9|<AÇA>28[1]|', None, '1', 'Buff'),
    'Heroísmo': ('<BC>|<BTP>9|<AC>2|<TPA>ALL|<FORT>2|<REF>2|<VON>2|<ALV>1|@<BC>|<BTP>9|<PRCATR>ALL[2]|',
                 None, '0', 'Buff'),
    'Heroísmo Maior': ('<BC>|<BTP>9|<AC>4|<TPA>ALL|<FORT>4|<REF>4|<VON>4|<ALV>1|@<BC>|<BTP>9|<PRCATR>ALL[4]|',
                       None, '1', 'Buff'),
    'Boa Esperança': ('<BC>|<BTP>9|<AC>2|<DN>2|<TPA>ALL|<FORT>2|<REF>2|<VON>2|<ALV>1|@<BC>|<BTP>9|<PRCATR>ALL[2]|',
                      None, '0', 'Buff'),
    'Desespero Esmagador': ('.', '<BC>|<BTP>9|<AC>-2|<DN>-2|<TPA>ALL|<FORT>-2|<REF>-2|<VON>-2|<ALV>1|'
                                 '@<BC>|<BTP>9|<PRCATR>ALL[-2]|', '0', 'Debuff'),
    'Velocidade': ('<BC>|<BTP>32|<AC>1|<TPA>ALL|<ALV>1|@<BC>|<BTP>20|<CA>1|<REF>1|', None, '1', 'Buff'),
    'Lentidão': ('.', '<BC>|<BTP>23|<AC>-1|<TPA>ALL|<CA>-1|<REF>-1|<ALV>1|', '1', 'Debuff'),
    'Aumentar Pessoa': ('<BC>|<BTP>16|<FOR>2|<DES>-2|<ATM>|<ALV>1|', None, '0', 'Metamorfose'),
    'Aumentar Pessoa em Massa': ('<BC>|<BTP>16|<FOR>2|<DES>-2|<ATM>|<ALV>1|', None, '0', 'Metamorfose'),
    'Reduzir Pessoa': ('<BC>|<BTP>16|<FOR>-2|<DES>2|<DTM>|<ALV>1|', None, '0', 'Metamorfose'),
    'Reduzir Pessoa em Massa': ('<BC>|<BTP>16|<FOR>-2|<DES>2|<DTM>|<ALV>1|', None, '0', 'Metamorfose'),
    'Pele de Árvore': ('<BC>|<BTP>4|<CA>2|<ALV>1|', None, '1', 'Buff'),
    'Pele Rochosa': ('<BC>|<RD>10/adamante|<ALV>1|', None, '0', 'Buff'),
    'Proteção contra o Mal': ('<BC>|<BTP>7|<CA>2|<ALV>1|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|', None, '1', 'Buff'),
    'Proteção contra o Bem': ('<BC>|<BTP>7|<CA>2|<ALV>1|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|', None, '1', 'Buff'),
    'Proteção contra o Caos': ('<BC>|<BTP>7|<CA>2|<ALV>1|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|', None, '1', 'Buff'),
    'Proteção contra a Ordem': ('<BC>|<BTP>7|<CA>2|<ALV>1|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|', None, '1', 'Buff'),
    'Círculo Mágico contra o Mal': ('<BC>|<BTP>7|<CA>2|<ALV>1|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|', None, '1', 'Buff'),
    'Círculo Mágico contra o Bem': ('<BC>|<BTP>7|<CA>2|<ALV>1|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|', None, '1', 'Buff'),
    'Círculo Mágico contra o Caos': ('<BC>|<BTP>7|<CA>2|<ALV>1|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|', None, '1', 'Buff'),
    'Círculo Mágico contra a Ordem': ('<BC>|<BTP>7|<CA>2|<ALV>1|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|', None, '1', 'Buff'),
    'Aura Sagrada': ('<BC>|<BTP>7|<CA>4|<ALV>1|@<BC>|<BTP>12|<FORT>4|<REF>4|<VON>4|@<BC>|<RM>25|', None, '1', 'Buff'),
    'Aura Profana': ('<BC>|<BTP>7|<CA>4|<ALV>1|@<BC>|<BTP>12|<FORT>4|<REF>4|<VON>4|@<BC>|<RM>25|', None, '1', 'Buff'),
    'Escudo da Ordem': ('<BC>|<BTP>7|<CA>4|<ALV>1|@<BC>|<BTP>12|<FORT>4|<REF>4|<VON>4|@<BC>|<RM>25|', None, '1', 'Buff'),
    'Manto do Caos': ('<BC>|<BTP>7|<CA>4|<ALV>1|@<BC>|<BTP>12|<FORT>4|<REF>4|<VON>4|@<BC>|<RM>25|', None, '1', 'Buff'),
    'Resistência à Magia': ('<BC>|<RM>12+NV|<ALV>1|', None, '1', 'Buff'),
    'Poder Divino': ('<BC>|<BTP>26|<FOR>6|<PV>NV|<ALV>0|', None, '1', 'Buff'),
    'Poder Justo': ('<BC>|<BTP>16|<FOR>4|<CON>4|<ATM>|<ALV>0|@<BC>|<BTP>4|<CA>2|', None, '1', 'Buff'),
    'Invisibilidade': (sts(INVISIVEL), None, '0', 'Buff'),
    'Invisibilidade Maior': (sts(INVISIVEL), None, '0', 'Buff'),
    'Invisibilidade em Massa': (sts(INVISIVEL), None, '0', 'Buff'),
    'Nublar': (sts(CAMUFLAGEM), None, '0', 'Buff'),
    'Deslocamento': (sts(CAMUFLAGEM_TOTAL), None, '0', 'Buff'),
    'Imobilizar Pessoa': ('.', sts(PARALISADO), '0', 'Debuff'),
    'Imobilizar Pessoa em Massa': ('.', sts(PARALISADO), '0', 'Debuff'),
    'Imobilizar Animal': ('.', sts(PARALISADO), '0', 'Debuff'),
    'Imobilizar Monstro': ('.', sts(PARALISADO), '0', 'Debuff'),
    'Imobilizar Monstro em Massa': ('.', sts(PARALISADO), '0', 'Debuff'),
    'Paralisar Mortos-Vivos': ('.', sts(PARALISADO), '0', 'Debuff'),
    'Sono': ('.', sts(INCONSCIENTE), '0', 'Debuff'),
    'Sono Profundo': ('.', sts(INCONSCIENTE), '0', 'Debuff'),
    'Medo': (sts(ABALADO), sts(APAVORADO), '0', 'Debuff'),
    'Causar Medo': (sts(ABALADO), sts(AMEDRONTADO), '0', 'Debuff'),
    'Amedrontar': ('.', sts(AMEDRONTADO), '0', 'Debuff'),
    'Ruína': ('.', sts(ABALADO), '0', 'Debuff'),
    'Cegueira/Surdez': ('.', sts(CEGO), '1', 'Debuff'),
    'Confusão': ('.', sts(CONFUSO), '0', 'Debuff'),
    'Confusão Menor': ('.', sts(CONFUSO), '0', 'Debuff'),
    'Atordoar': ('.', sts(PASMO), '0', 'Debuff'),
    'Atordoar Monstro': ('.', sts(PASMO), '0', 'Debuff'),
    'Palavra de Poder: Atordoar': (sts(ATORDOADO), None, '0', 'Debuff'),
    # The 1d8 sonic damage is its damage text; a failed save stuns for 1 round as well.
    'Explosão Sonora': ('.', sts(ATORDOADO) + '<DUR>1|', '0', 'Dano'),
    'Palavra de Poder: Cegar': (sts(CEGO), None, '0', 'Debuff'),
    'Hipnotismo': ('.', sts(FASCINADO), '0', 'Dominação'),
    'Padrão Hipnótico': ('.', sts(FASCINADO), '0', 'Debuff'),
    'Leque Cromático': ('.', sts(INCONSCIENTE), '1', 'Debuff'),
    'Raio da Exaustão': (sts(FATIGADO), sts(EXAUSTO), '0', 'Debuff'),
    'Toque da Fadiga': ('.', sts(FATIGADO), '0', 'Debuff'),
    'Ondas de Fadiga': (sts(FATIGADO), None, '0', 'Debuff'),
    'Ondas de Exaustão': (sts(EXAUSTO), None, '0', 'Debuff'),
    'Névoa Fétida': ('.', sts(NAUSEADO), '0', 'Debuff'),
    'Teia': ('.', sts(ENREDADO), '0', 'Prisão'),
    'Constrição': ('.', sts(ENREDADO), '0', 'Prisão'),
    'Carne em Pedra': ('.', sts(PETRIFICADO), '0', 'Debuff'),
    'Poeira Ofuscante': ('.', sts(CEGO), '1', 'Debuff'),
    'Raio do Enfraquecimento': (atributo('FOR', -2, btp=23), None, '1', 'Debuff'),
    'Riso Histérico': ('.', '<BC>|<STS>155|<ALV>1|', '0', 'Debuff'),
    'Dança Irresistível': ('<BC>|<BTP>23|<CA>-4|<REF>-10|<ALV>1|', None, '0', 'Debuff'),
    'Fúria': ('<BC>|<BTP>9|<FOR>2|<CON>2|<VON>1|<CA>-2|<ALV>1|', None, '0', 'Buff'),
    'Vitalidade Ilusória': ('<BC>|<PV>5|<ALV>0|', None, '1', 'Buff'),
    'Recuo Acelerado': ('<BC>|<MOV>0[MOV+9]|<ALV>0|', None, '0', 'Deslocamento'),
    'Passos Largos': ('<BC>|<MOV>0[MOV+3]|<ALV>0|', None, '0', 'Deslocamento'),
    'Arma Mágica': ('<BC>|<BTP>26|<AC>1|<DN>1|<ALV>1|', None, '1', 'Arma'),
    'Vestimenta Mágica': ('<BC>|<BTP>26|<CA>1|<ALV>1|', None, '1', 'Buff'),
    'Presa Mágica': ('<BC>|<BTP>26|<AC>1|<DN>1|<ALV>1|', None, '1', 'Arma'),
    'Globos de Luz': (None, None, '2', 'Utilitário'),
    'Shillelagh': ('<BC>|<BTP>26|<AC>1|<DN>1|<ALV>0|', None, '1', 'Arma'),
    # A flame in the caster's hand: touch attacks for 1d6 + caster level (at most +5), melee
    # with Strength and the base attack; the caster's own weapon, listed among the attacks.
    'Produzir Chamas': ('<BC>|<DAN>Chamas(1d6)|<AC>0|<DN>$|<FOR>|BBA|[TQ]|<LST>Ataque Desarmado|<ALV>0|', None, '0',
                        'Arma'),
    'Armadura Arcana Épica': ('<BC>|<BTP>3|<CA>20|<ALV>1|', None, '0', 'Buff'),
    'Resistência à Magia Maior': ('<BC>|<RM>35|<ALV>1|', None, '0', 'Buff'),
    'Semente: Armadura': ('<BC>|<BTP>3|<CA>4|<ALV>1|', None, '1', 'Buff'),
    'Semente: Afligir': ('.', '<BC>|<BTP>9|<AC>-2|<TPA>ALL|<FORT>-2|<REF>-2|<VON>-2|<ALV>1|'
                              '@<BC>|<BTP>9|<PRCATR>ALL[-2]|', '1', 'Debuff'),
    # Ranged weapons only; the amount it can absorb by hand.
    'Proteção contra Flechas': ('<BC>|<RD>10/mágica|<ALV>1|', None, '1', 'Barreira'),
    # +10, +20 from the 5th caster level, +30 from the 9th: the base is applied.
    'Salto': ('<BC>|<BTP>26|<PRC>44[10]|<ALV>1|', None, '1', 'Deslocamento'),
    'Voo': ('<BC>|<MOV>4[18]|<ALV>1|', None, '1', 'Deslocamento'),
    'Voo Prolongado': ('<BC>|<MOV>4[12]|<ALV>0|', None, '1', 'Deslocamento'),
    'Patas de Aranha': ('<BC>|<MOV>1[6]|<ALV>1|', None, '0', 'Deslocamento'),
    'Forma Gasosa': ('<BC>|<RD>10/mágica|<MOV>4[3]|<ALV>1|', None, '1', 'Metamorfose'),
    'Corpo de Ferro': ('<BC>|<BTP>26|<FOR>6|<RD>15/adamante|<ALV>0|@<BC>|<DES>-6|', None, '1', 'Metamorfose'),
    'Transformação': ('<BC>|<BTP>26|<FOR>4|<DES>4|<CON>4|<ALV>0|@<BC>|<BTP>43|<CA>4|@<BC>|<BTP>6|<FORT>5|',
                      None, '1', 'Metamorfose'),
    'Reduzir Animal': ('<BC>|<BTP>16|<FOR>-2|<DES>2|<DTM>|<ALV>1|', None, '0', 'Metamorfose'),
    'Canção de Ninar': ('.', '<BC>|<PRC>40[-5];36[-5]|<ALV>1|', '1', 'Debuff'),
    'Névoa Mental': ('.', '<BC>|<BTP>6|<VON>-10|<ALV>1|', '1', 'Debuff'),
    'Toque do Carniçal': ('.', sts(PARALISADO), '1', 'Debuff'),
    'Raios da Perturbação': ('.', sts(PASMO), '1', 'Debuff'),
    'Toque da Loucura': ('.', sts(PASMO), '1', 'Debuff'),
    'Símbolo do Medo': ('.', sts(APAVORADO), '0', None),
    'Símbolo do Atordoamento': ('.', sts(ATORDOADO), '0', None),
    'Símbolo da Dor': ('.', '<BC>|<AC>-4|<TPA>ALL|<ALV>1|@<BC>|<PRCATR>ALL[-4]|', '1', None),
    'Padrão Prismático': ('.', sts(FASCINADO), '0', None),
    'Transe Animal': ('.', sts(FASCINADO), '0', None),
    # Bonuses that stand while the spell lasts; what else it does is played by hand.
    'Banquete de Heróis': ('<BC>|<BTP>9|<AC>1|<TPA>ALL|<VON>1|<ALV>1|', None, '1', None),
    'Espada Sagrada': ('<BC>|<BTP>26|<AC>5|<DN>5|<ALV>0|', None, '1', None),
    'Proteger Outro': ('<BC>|<BTP>7|<CA>1|<ALV>1|@<BC>|<BTP>12|<FORT>1|<REF>1|<VON>1|', None, '1', None),
    'Armadura de Escuridão': ('<BC>|<BTP>7|<CA>3|<ALV>1|', None, '1', None),
    'Presciência': ('<BC>|<BTP>8|<CA>2|<REF>2|<ALV>1|', None, '1', None),
    'Golpe Certeiro': ('<BC>|<BTP>8|<AC>20|<TPA>ALL|<ALV>0|', None, '1', None),
    'Disfarçar-se': ('<BC>|<PRC>26[10]|<ALV>0|', None, '1', None),
    'Alterar-se': ('<BC>|<PRC>26[10]|<ALV>0|', None, '1', None),
    'Lábia': ('<BC>|<PRC>7[30]|<ALV>0|', None, '1', None),
    'Forma de Árvore': ('<BC>|<BTP>43|<CA>10|<ALV>0|', None, '1', None),
    'Crescimento Animal': ('<BC>|<BTP>16|<FOR>8|<CON>4|<DES>-2|<ATM>|<ALV>1|@<BC>|<BTP>4|<CA>2|@<BC>|<RD>10/mágica|'
                           '@<BC>|<BTP>12|<FORT>4|<REF>4|<VON>4|', None, '0', 'Buff'),
    'Coroa da Glória': ('<BC>|<BTP>26|<CAR>4|<ALV>0|', None, '1', 'Buff'),
    'Pináculo Mental': ('<BC>|<BTP>26|<INT>4|<SAB>4|<ALV>0|', None, '1', 'Buff'),
    'Dissipar o Mal': ('<BC>|<BTP>7|<CA>4|<ALV>0|', None, '1', None),
    'Esfera de Invisibilidade': (sts(INVISIVEL), None, '0', None),
    'Ilusão Enganosa': (sts(INVISIVEL, 0), None, '1', None),
    'Insanidade': ('.', sts(CONFUSO), '0', None),
    # Powers (their family stays "Psiônico").
    'Camaleão': ('<BC>|<BTP>26|<PRC>29[10]|<ALV>0|', None, '0', None),
    'Compressão': ('<BC>|<BTP>16|<FOR>-2|<DES>2|<DTM>|<ALV>0|', None, '0', None),
    'Expansão': ('<BC>|<BTP>16|<FOR>2|<DES>-2|<ATM>|<ALV>0|', None, '0', None),
    'Visão Élfica': ('<BC>|<PRC>42[2];36[2]|<ALV>0|', None, '1', None),
    'Mente Vazia': ('<BC>|<BTP>8|<VON>2|<ALV>0|', None, '0', None),
    'Tela de Força': ('<BC>|<BTP>19|<CA>4|<ALV>0|', None, '0', None),
    # Augmented powers grow with the points spent: the base is applied.
    'Armadura Inercial': ('<BC>|<BTP>3|<CA>4|<ALV>0|', None, '1', None),
    'Barreira Mental': ('<BC>|<BTP>7|<CA>4|<ALV>0|', None, '1', None),
    'Arma Metafísica': ('<BC>|<BTP>26|<AC>1|<DN>1|<ALV>1|', None, '1', None),
    'Engrossar a Pele': ('<BC>|<BTP>4|<CA>1|<ALV>0|', None, '1', None),
    'Corpo de Carvalho': ('<BC>|<RD>10/cortante|<ALV>0|@<BC>|<BTP>43|<CA>5|', None, '1', None),
    'Precognição Defensiva': ('<BC>|<BTP>8|<CA>1|<FORT>1|<REF>1|<VON>1|<ALV>0|', None, '1', None),
    'Precognição Ofensiva': ('<BC>|<BTP>8|<AC>1|<TPA>ALL|<ALV>0|', None, '1', None),
    'Presciência Ofensiva': ('<BC>|<BTP>8|<DN>2|<TPA>ALL|<ALV>0|', None, '1', None),
    'Percepção Firme': ('<BC>|<BTP>26|<PRC>36[6];42[6]|<ALV>0|', None, '1', None),
    'Visão Ubíqua': ('<BC>|<BTP>26|<PRC>36[4];42[4]|<ALV>0|', None, '1', None),
    'Sinestesia': ('<BC>|<BTP>25|<PRC>36[4];42[4]|<ALV>0|', None, '1', None),
    # A passed save halves the pain.
    'Infligir Dor': ('<BC>|<AC>-2|<TPA>ALL|<ALV>1|@<BC>|<PRCATR>ALL[-2]|',
                     '<BC>|<AC>-4|<TPA>ALL|<ALV>1|@<BC>|<PRCATR>ALL[-4]|', '1', None),
    'Distrair': ('.', '<BC>|<PRC>40[-4];36[-4]|<ALV>1|@<BC>|<PRC>42[-4];45[-4]|', '0', None),
}

# Effect family by English name (the open rules' spell names), for the spells the general
# rules below would place wrongly.
FAMILIA_NOME = [
    ('Morte', r"^(finger of death|slay living|destruction|circle of death|wail of the banshee|power word kill|"
              r"implosion|death knell|undeath to death|disintegrate|weird|phantasmal killer|symbol of death|"
              r"death ward|deathwatch)$"),
    ('Servos', r"^(summon |animate dead|create (greater )?undead|unseen servant|planar ally|planar binding|"
               r"lesser planar|greater planar|gate|mount|phantom steed|animal messenger|instant summons|"
               r"mordenkainen's faithful hound|elemental swarm|animate (objects|plants|rope)|"
               r"command undead|control undead|creeping doom|insect plague|summon swarm|shambler|"
               r"simulacrum|clone|awaken|giant vermin|animal growth|magic jar)"),
    ('Deslocamento', r"^(fly|overland flight|expeditious retreat|longstrider|spider climb|levitate|feather fall|"
                     r"jump|air walk|water walk|wind walk|tree stride|transport via plants|shadow walk|"
                     r"etherealness|ethereal jaunt|plane shift|astral projection|passwall|phase door|blink|"
                     r"freedom of movement|dimension door|teleport|greater teleport|teleportation circle|"
                     r"word of recall|refuge|find the path|reverse gravity|meld into stone)"),
    ('Mensagem', r"^(message|sending|whispering wind|dream|magic mouth|telepathic bond|tongues|"
                 r"comprehend languages|speak with|rary's telepathic bond|ventriloquism|animal messenger)"),
    ('Abrigo', r"^(leomund's tiny hut|tiny hut|mage's magnificent mansion|mordenkainen's magnificent mansion|"
               r"secure shelter|leomund's secure shelter|rope trick|mage's private sanctum|"
               r"mordenkainen's private sanctum|private sanctum|hallow|unhallow|endure elements|"
               r"create food and water|heroes' feast|heroes feast|sanctuary)"),
    ('Armadilha', r"^(glyph of warding|greater glyph|symbol of|fire trap|explosive runes|alarm|snare|"
                  r"sepia snake sigil|guards and wards|leomund's trap|nystul's magic aura|magic aura)"),
    ('Prisão', r"^(imprisonment|trap the soul|binding|maze|forcecage|resilient sphere|otiluke's resilient|"
               r"temporal stasis|dimensional anchor|dimensional lock|entangle|web|black tentacles|"
               r"evard's black tentacles|hold portal|arcane lock|soul bind|freedom$)"),
    ('Barreira', r"^(wall of|prismatic wall|prismatic sphere|blade barrier|globe of invulnerability|"
                 r"lesser globe|minor globe|antimagic field|forbiddance|repulsion|wind wall|antilife shell|"
                 r"antiplant shell|repel |fog cloud|obscuring mist|solid fog|mind blank|nondetection|"
                 r"spell turning|protection from spells|spell immunity|fire shield|shield other|"
                 r"resist energy|protection from energy|protection from arrows|misdirection)"),
    ('Cancelamento', r"^(dispel|break enchantment|remove |disjunction|mage's disjunction|mordenkainen's disjunction|"
                     r"banishment|dismissal|neutralize poison|restoration|lesser restoration|greater restoration|"
                     r"delay poison|atonement|see invisibility|invisibility purge|true seeing|stone to flesh|"
                     r"raise dead|resurrection|true resurrection|reincarnate|regenerate|"
                     r"make whole|mending|gentle repose|purify food and drink)"),
    ('Metamorfose', r"^(polymorph|shapechange|alter self|baleful polymorph|animal shapes|gaseous form|"
                    r"tree shape|statue|iron body|flesh to stone|transformation|tenser's transformation|"
                    r"polymorph any object|reduce animal|righteous might)"),
    ('Arma', r"^(magic weapon|greater magic weapon|magic fang|greater magic fang|bless weapon|align weapon|"
             r"keen edge|flame blade|shillelagh|spiritual weapon|holy sword|flame arrow|disrupting weapon|"
             r"mage's sword|mordenkainen's sword|magic stone|produce flame|chill metal|heat metal)"),
    ('Dominação', r"^(dominate|charm|suggestion|mass suggestion|geas|quest|lesser geas|command|greater command|"
                  r"demand|insanity|mass charm|enthrall|animal trance|calm animals|calm emotions|"
                  r"modify memory|feeblemind|antipathy|sympathy|zone of truth|discern lies)"),
    ('Espionagem', r"^(detect|scrying|greater scrying|clairaudience|arcane eye|prying eyes|greater prying|"
                   r"locate|discern location|legend lore|commune|contact other plane|divination|augury|"
                   r"identify|analyze dweomer|read magic|find traps|arcane sight|status|vision|"
                   r"true strike|foresight|moment of prescience|know direction)"),
]


def texto(descricao):
    t = re.sub(r'<[^>]+>', ' ', descricao or '')
    return re.sub(r'\s+', ' ', html.unescape(t)).strip()


ENERGIA = {'fire': 'fogo', 'cold': 'frio', 'acid': 'ácido', 'electricity': 'eletricidade', 'sonic': 'sônico',
           'force': 'energia', 'negative': 'energia negativa', 'positive': 'energia positiva', 'holy': 'sagrado',
           'unholy': 'profano', 'divine': 'divino'}


def dano(d):
    """(DANO_DESC, FIXO, NUM, NIV, MAX) of the spell's first damage or healing amount, or None."""
    def energia(w):
        w = (w or '').strip().lower()
        return f' de {ENERGIA[w]}' if w in ENERGIA else ''
    m = re.search(r'(\d+)d(\d+) (?:points of )?(\w+ )?damage per (?:caster )?level \(maximum (\d+)d\d+\)', d)
    if m:
        return (f'$d{m.group(2)} de dano' + energia(m.group(3)), None, m.group(1), '1', int(m.group(4)))
    m = re.search(r'(\d+)d(\d+) (?:points of )?(\w+ )?damage per two (?:caster )?levels \(maximum (\d+)d\d+\)', d)
    if m:
        return (f'$d{m.group(2)} de dano' + energia(m.group(3)), None, m.group(1), '2', int(m.group(4)))
    m = re.search(r'(\d+)d(\d+) points of damage \+1 point per caster level \(maximum \+(\d+)\)', d)
    if m:
        return (f'{m.group(1)}d{m.group(2)}+$', None, '1', '1', int(m.group(3)))
    m = re.search(r'(\d+) (?:hit )?points of damage per (?:caster )?level(?: of the caster)?,? \(?to a maximum of (\d+)', d)
    if m:
        return ('$ pontos de vida', None, m.group(1), '1', int(m.group(2)))
    m = re.search(r'(\d+)d(\d+)(?: ?\+ ?(\d+))? (?:points of )?(\w+ )?damage', d)
    if m:
        extra = f'+{m.group(3)}' if m.group(3) else ''
        texto = f'{m.group(1)}d{m.group(2)}{extra} de dano' + energia(m.group(4))
        # The same blast of several energies at once ("10d6 points of acid damage, 10d6 points
        # of fire damage, ... and 10d6 points of sonic damage"): each amount is dealt.
        mais, resto = [], d[m.end():]
        n = re.match(r',? (?:and )?(\d+d\d+) (?:points of )?(\w+) damage', resto)
        while n:
            mais.append(f'{n.group(1)}{energia(n.group(2))}')
            resto = resto[n.end():]
            n = re.match(r',? (?:and )?(\d+d\d+) (?:points of )?(\w+) damage', resto)
        if mais:
            texto = ', '.join([texto] + mais[:-1]) + ' e ' + mais[-1]
        # A fixed amount may be an aside (a fall, a mishap): the caller weighs it.
        return (texto, None, None, None, None, 'fraco')
    return None


def dano_resumo(resumo, t):
    """(DANO_DESC, FIXO, NUM, NIV, MAX) of the dice the one-line summary deals ("6d6 de dano",
    "1d4 de dano +1/nível"), the cap of a per-level bonus from the open rules' text; or None."""
    r = resumo or ''
    m = re.search(r'(\d+d\d+(?: ?\+ ?\d+)?)(?: (\+ ?1 a cada (dois|três) níveis))? (?:pontos )?de dano'
                  r'((?: de| não)? (?:fogo|frio|ácido|eletricidade|sônico|energia|For|Des|Con|Int|Sab|Car|letal'
                  r'|cortante|perfurante|contundente|perfuração)\b)?', r)
    if not m:
        return None
    dados = m.group(1).replace(' ', '')
    tipo = m.group(4) or ''
    depois = r[m.end():]
    niv = None
    if m.group(2):
        niv = {'dois': '2', 'três': '3'}[m.group(3)]
    elif re.match(r' ?\+ ?1(?:/nível| por nível)', depois):
        niv = '1'
    elif re.match(r' ?\+ ?1 a cada dois níveis', depois):
        niv = '2'
    if niv is None:
        return (f'{dados} de dano{tipo}', None, None, None, None)
    teto = re.search(r'\(maximum \+(\d+)\)', t)
    return (f'{dados}+$ de dano{tipo}', None, '1', niv, int(teto.group(1)) if teto else None)


TESTES = (('fortitude', 'Fort'), ('fort', 'Fort'), ('reflex', 'Ref'), ('ref', 'Ref'), ('will', 'Von'))
EFEITOS = (('negates', 'Anula'), ('half', 'Reduz'), ('partial', 'Parcial'), ('disbelief', 'Desacredita'))


def teste_efeito(frase):
    """The dice form's save and save effect for the open rules' phrase ("Will negates (harmless)")."""
    low = (frase or '').lower()
    m = re.search(r'\b(fortitude|fort|reflex|ref|will)\b', low)
    if not m:
        return None, None
    teste = dict(TESTES)[m.group(1)]
    resto = low[m.end():]
    achados = [(resto.find(en), pt) for en, pt in EFEITOS if en in resto]
    efeito = min(achados)[1] if achados else 'Parcial'
    return teste, efeito


def familia(en, escola, frase, dano_forte, dano_fraco, cura):
    low = en.lower()
    if cura:
        return 'Cura'
    for fam, padrao in FAMILIA_NOME[:1]:
        if re.search(padrao, low):
            return fam
    curativa = re.search(r'^(cure|heal|mass cure|mass heal|regenerate)', low)
    if dano_forte and not curativa:
        return 'Dano'
    for fam, padrao in FAMILIA_NOME[1:]:
        if re.search(padrao, low):
            return fam
    # A fixed amount of damage makes a damage spell only where dealing it is the spell's work.
    if dano_fraco and not curativa and (escola in (5, 7) or re.search(
            r'^(acid|orb|ray|bolt|inflict|harm|incendiary cloud|storm of vengeance|meteor|spike)', low)):
        return 'Dano'
    if escola == 6:
        return 'Ilusão'
    if escola == 2:
        return 'Espionagem'
    frase = (frase or '').lower()
    if 'harmless' in frase:
        return 'Buff'
    if escola == 4 and ('negates' in frase or 'partial' in frase):
        return 'Debuff'
    if escola == 7 and ('negates' in frase or 'partial' in frase):
        return 'Debuff'
    return 'Utilitário'


def escreve(db, fonte, out, lit, guard):
    """fonte: spell id -> (English name, English text, English save phrase) as imported."""
    rows = db.execute('select ID, MAGIA, ID_ESC, EFEITO, DESCRICAO, FILTRO, DANO_DESC, DANO_FIXO, DANO_NUM, '
                      'DANO_NIV, DANO_MAX, BENEFICIOS, FRACASSO, AUTOMACAO, RESUMO from magias order by ID').fetchall()
    usados = set()
    upd = []
    fams = {}
    for sid, nome, escola, frase, desc, filtro, ddesc, dfixo, dnum, dniv, dmax, ben0, fra0, auto0, resumo in rows:
        escola = escola or 0
        en, t, frase = fonte.get(sid, ('', '', ''))
        t = texto(t)
        teste, efeito = teste_efeito(frase)
        ben = fra = None
        auto = None
        d = None
        if ddesc:
            d = (ddesc, dfixo, dnum, dniv, dmax)
        elif escola < 20:
            d = dano(t)
        fraco = bool(d) and len(d) > 5
        if fraco:
            d = d[:5]
        cura = bool(re.search(r'^(cure|mass cure|heal$|mass heal|regenerate)', en.lower())) and d is not None
        if escola >= 20:
            fam = 'Psiônico'
        elif filtro:
            # Rows written by hand before keep their family.
            fam = filtro
        else:
            fam = familia(en, escola, frase, d is not None and not fraco, d is not None and fraco, cura)
        if ben0 or fra0:
            ben, fra, auto = ben0, fra0, auto0
        if nome in MAO:
            ben, fra, auto, f2 = MAO[nome]
            usados.add(nome)
            if f2:
                fam = f2
        if fam not in ('Dano', 'Cura') and escola < 20:
            # Damage figures only where the dice form rolls them.
            d = d if fam == 'Morte' and d is not None else None
        if d is None:
            # Whatever its family, a spell or power whose summary deals dice shows them.
            d = dano_resumo(resumo, t)
        if auto is None:
            auto = '0' if fam in ('Dano', 'Cura') and d else '2'
        fams[fam] = fams.get(fam, 0) + 1
        dd = d or (None, None, None, None, None)
        upd.append((sid, nome, fam, teste or '', efeito or '', ben, fra, dd[0], dd[1], dd[2], dd[3], dd[4], auto))
    faltam = set(MAO) - usados
    if faltam:
        raise SystemExit(f'spells not found: {sorted(faltam)}')
    print('spell families:', dict(sorted(fams.items())), file=sys.stderr)
    out.append('-- Spells and powers by id with the name as guard.')
    out.append('CREATE TEMP TABLE efeito_magia (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, FILTRO TEXT, TESTE TEXT, '
               'EFEITO TEXT, BENEFICIOS TEXT, FRACASSO TEXT, DANO_DESC TEXT, DANO_FIXO TEXT, DANO_NUM TEXT, '
               'DANO_NIV TEXT, DANO_MAX INTEGER, AUTOMACAO TEXT NOT NULL);')
    for i in range(0, len(upd), 200):
        chunk = upd[i:i + 200]
        out.append('INSERT INTO efeito_magia (ID, NOME, FILTRO, TESTE, EFEITO, BENEFICIOS, FRACASSO, DANO_DESC, '
                   'DANO_FIXO, DANO_NUM, DANO_NIV, DANO_MAX, AUTOMACAO) VALUES\n' +
                   ',\n'.join('(' + ','.join(lit(v) for v in r) + ')' for r in chunk) + ';')
    out.append(guard.format(tabela='efeito_magia', alvo='magias', nome='MAGIA'))
    cols = ['FILTRO', 'TESTE', 'EFEITO', 'BENEFICIOS', 'FRACASSO', 'DANO_DESC', 'DANO_FIXO', 'DANO_NUM', 'DANO_NIV',
            'DANO_MAX', 'AUTOMACAO']
    out.append('UPDATE magias SET ' + ',\n       '.join(
        f'{c} = (SELECT {c} FROM efeito_magia e WHERE e.ID = magias.ID)' for c in cols) +
        '\n WHERE ID IN (SELECT ID FROM efeito_magia);')
    out.append('DROP TABLE efeito_magia;')
