#!/usr/bin/env python3
"""Writes the benefit strings of feats, class features, races, templates and domains, the
prerequisites the import could not read, and the per-class option lists of the generic
bonus-feat slot, as the hand files data/rows/90-92-*.sql.

    python3 tools/regras/beneficios.py

Every row is keyed by id and carries the name it must have there: a temporary table with
a CHECK stops the build when an id no longer holds the named row, so a change of the import
order can never give a feat another feat's benefits. The values were checked one by one
against the open-rules text the importer reads (the feat, class and domain tables of the
MS SQL conversion and the race lists of the PCGen conversion). Run it after changing a table
below and commit the regenerated SQL.
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
ROWS = os.path.join(ROOT, 'data', 'rows')


def q(v):
    if v is None:
        return 'NULL'
    if isinstance(v, int):
        return str(v)
    return "'" + str(v).replace("'", "''") + "'"


# Action ids (dados.acoes) the switchable benefits sit under.
TALENTOS_CONDICIONAIS = 97
HABILIDADES_CLASSE = 3
EXPULSAR = 22
DESTRUIR = 42
FURIA = 43
FORMAS = 44
MUSICA = 45
SIMILAR_MAGIA = 46
CONJURAR = 40
ATAQUE_DESARMADO = 12
DEFESA = 15
ATAQUE_TOTAL = 79

# Feats: id -> (name, benefits, automation, action, time, provokes, max).
# Automation: 0 the string (or the engine) applies the whole effect, 1 part of it,
# 2 nothing automatic, 3 modifies another feat.
F = {}


def feat(i, nome, ben, aut, acao=None, tempo=None, oport=None, mx=None):
    assert i not in F, i
    F[i] = (nome, ben, aut, acao, tempo, oport, mx)


def cond(i, nome, ben, aut=0, acao=TALENTOS_CONDICIONAIS, tempo='Livre', oport='0', mx=None):
    feat(i, nome, ben, aut, acao, tempo, oport, mx)


# Skill bonuses (skill ids of dados.pericias).
for i, nome, a, b in [
        (339, 'Prontidão', 40, 36), (217, 'Acrobático', 44, 2), (218, 'Ágil', 27, 4),
        (219, 'Afinidade com Animais', 3, 8), (223, 'Atlético', 28, 35), (236, 'Enganador', 26, 31),
        (238, 'Mãos Leves', 41, 47), (239, 'Diligente', 6, 24), (270, 'Investigador', 37, 42),
        (276, 'Aptidão Mágica', 33, 48), (287, 'Negociador', 25, 45), (288, 'Dedos Ágeis', 39, 1),
        (289, 'Persuasivo', 7, 34), (300, 'Autossuficiente', 23, 46), (312, 'Furtivo', 29, 32)]:
    feat(i, nome, f'<BF>|<PRC>{a}[2],{b}[2]|', 0)

# Saves, initiative, hit points, armour.
feat(250, 'Fortitude Maior', '<BF>|<FORT>2|', 0)
feat(271, 'Vontade de Ferro', '<BF>|<VON>2|', 0)
feat(275, 'Reflexos Rápidos', '<BF>|<REF>2|', 0)
feat(265, 'Iniciativa Aprimorada', '<BF>|<INI>4|', 0)
feat(314, 'Vitalidade', '<BF>|<PV>3|', 0)
feat(328, 'Armadura Natural Aprimorada', '<BF>|<BTP>43|<CA>1|', 0)
cond(184, 'Esquiva', '<BC>|<BTP>20|<CA>1|<ALV>0|')
cond(283, 'Mobilidade', '<BC>|<BTP>20|<CA>4|<ALV>0|', tempo='Movimento')
cond(318, 'Defesa com Duas Armas', '<BC>|<BTP>19|<CA>1|<ALV>0|', aut=1)
cond(241, 'Tolerância', '<BC>|<PRC>35[4]|<FORT>4|<ALV>0|', aut=1)

# Weapon feats: the attack computation applies them to the weapon chosen (no <TPA>).
feat(319, 'Foco em Arma', '<BF>|<AC>1|<LST>ARMAS|', 0)
feat(259, 'Foco em Arma Maior', '<BF>|<AC>1|<LST>ARMAS|', 0)
feat(178, 'Especialização em Arma', '<BF>|<DN>2|<LST>ARMAS|', 0)
feat(260, 'Especialização em Arma Maior', '<BF>|<DN>2|<LST>ARMAS|', 0)
feat(263, 'Sucesso Decisivo Aprimorado', '<BF>|<MDC>1|<LST>ARMAS|', 0)
cond(290, 'Tiro Certeiro', '<BC>|<AC>1|<DN>1|<TPA>AAD|<ALV>0|')
cond(388, 'Tiro Rápido', '<BC>|<AC>-2|<TPA>AAD|<ALV>0|', aut=1, acao=ATAQUE_TOTAL, tempo='Rodada')

# Proficiencies.
feat(221, 'Usar Armadura (Leve)', '<BF>|<ARDL>|', 0)
feat(222, 'Usar Armadura (Média)', '<BF>|<ARDM>|', 0)
feat(220, 'Usar Armadura (Pesada)', '<BF>|<ARDP>|', 0)
feat(301, 'Usar Escudo', '<BF>|<ESD>|', 0)
feat(315, 'Usar Escudo de Corpo', '<BF>|<ESDC>|', 0)
feat(305, 'Usar Arma Simples', '<BF>|<ASP>|', 0)
feat(277, 'Usar Arma Comum', '<BF>|<LST>ARMAS|', 0)
feat(244, 'Usar Arma Exótica', '<BF>|<LST>ARMAS|', 0)

# Manoeuvres (action bonuses).
for i, nome, acao in [(173, 'Agarrar Aprimorado', 14), (170, 'Encontrão Aprimorado', 95),
                      (153, 'Desarmar Aprimorado', 94), (574, 'Derrubar Aprimorado', 91),
                      (82, 'Atropelar Aprimorado', 89), (373, 'Separar Aprimorado', 69)]:
    feat(i, nome, f'<BF>|<AÇA>{acao}[4]|', 1)

# Spellcasting: caster checks, difficulty by school, concentration.
feat(278, 'Magia Penetrante', '<BF>|<AÇA>218[2]|', 0)
feat(279, 'Magia Penetrante Maior', '<BF>|<AÇA>218[2]|', 0)
feat(308, 'Foco em Magia', '<BF>|<CD>1|<LST>ESCOLAS|', 0)
feat(251, 'Foco em Magia Maior', '<BF>|<CD>1|<LST>ESCOLAS|', 0)
feat(227, 'Conjurar em Combate', '<BF>|<AÇA>51[4]|@<BF>|<AÇA>129[4]|', 0)
feat(347, 'Manifestar em Combate', '<BF>|<AÇA>51[4]|@<BF>|<AÇA>129[4]|', 0)

# Metamagic: the spell-level adjustment while the feat is switched on for a spell.
for i, nome, n in [(64, 'Ampliar Magia', 1), (185, 'Estender Magia', 1), (211, 'Expandir Magia', 3),
                   (298, 'Maximizar Magia', 3), (332, 'Potencializar Magia', 2),
                   (292, 'Acelerar Magia', 4), (304, 'Magia Silenciosa', 1),
                   (313, 'Magia sem Gestos', 1), (274, 'Magia de Alcance', 1),
                   (281, 'Magia Persistente', 6), (3, 'Disfarçar Magia', 1), (23, 'Magia Sagrada', 1),
                   (353, 'Repetir Magia', 3)]:
    cond(i, nome, f'<BC>|<ENM>{n}|', acao=CONJURAR, tempo='Nenhuma')

# More feats stating a number, psionic ones included.
feat(22, 'Decisivo Poderoso', '<BF>|<CSD>4|<LST>ARMAS|', 0)
feat(338, 'Autônomo', '<BF>|<PRC>53[2],50[2]|', 0)
feat(398, 'Afinidade Psiônica', '<BF>|<PRC>54[2],55[2]|', 0)
cond(346, 'Mente Fechada', '<BC>|<FORT>2|<REF>2|<VON>2|<ALV>0|')
cond(386, 'Mente Estreita', '<BC>|<PRC>9[4]|<ALV>0|', aut=1)
cond(401, 'Esquiva Psiônica', '<BC>|<BTP>20|<CA>1|<ALV>0|')
cond(411, 'Ataque Imprudente', '<BC>|<CA>-4|<AC>2|<TPA>ACC|<ALV>0|', tempo='Nenhuma')
cond(414, 'Esquivar de Investida', '<BC>|<BTP>20|<CA>4|<ALV>0|')
cond(337, 'Magia Antipsiônica', '<BC>|<AÇA>218[2]|<ALV>0|', aut=1)
cond(296, 'Corrida', '<BC>|<PRC>44[4]|<ALV>0|', aut=1, acao=103, tempo='Rodada')

# Epic feats stating a number.
feat(28, 'Pele Blindada', '<BF>|<BTP>43|<CA>1|', 0)
feat(43, 'Redução de Dano Épica', '<BF>|<RD>3/-|', 0)
feat(53, 'Resistência a Energia', '<BF>|<LST>ELEMENTOS|<ESP>Resistência a LST[10],|', 0)
feat(59, 'Fortitude Épica', '<BF>|<FORT>4|', 0)
feat(65, 'Reflexos Épicos', '<BF>|<REF>4|', 0)
feat(76, 'Vontade Épica', '<BF>|<VON>4|', 0)
feat(63, 'Proeza Épica', '<BF>|<AC>1|<TPA>ALL|', 0)
feat(66, 'Reputação Épica', '<BF>|<PRC>7[4],25[4],37[4],34[4],5[4]|', 0)
feat(67, 'Foco em Perícia Épico', '<BF>|<LST>PERÍCIAS|', 2)
feat(68, 'Velocidade Épica', '<BF>|<MOV>0[9]|', 0)
feat(69, 'Foco em Magia Épico', '<BF>|<CD>1|<LST>ESCOLAS|', 0)
feat(614, 'Magia Penetrante Épica', '<BF>|<AÇA>218[2]|', 0)
feat(73, 'Vitalidade Épica', '<BF>|<PV>30|', 0)
feat(74, 'Foco em Arma Épico', '<BF>|<AC>2|<LST>ARMAS|', 0)
feat(75, 'Especialização em Arma Épica', '<BF>|<DN>4|<LST>ARMAS|', 1)
feat(84, 'Cura Acelerada Épica', '<BF>|<RCA>3|', 0)
for i, nome, tag in [(91, 'Força Aprimorada', 'FOR'), (88, 'Destreza Aprimorada', 'DES'),
                     (87, 'Constituição Aprimorada', 'CON'), (89, 'Inteligência Aprimorada', 'INT'),
                     (92, 'Sabedoria Aprimorada', 'SAB'), (86, 'Carisma Aprimorado', 'CAR')]:
    feat(i, nome, f'<BF>|<{tag}>1|', 0)
feat(122, 'Resistência à Magia Aprimorada', '<BF>|<RM>2|', 1)
# Superior initiative overlaps improved initiative, its prerequisite: 4 more make the 8.
feat(198, 'Iniciativa Superior', '<BF>|<INI>4|', 0)
feat(141, 'Lutador Lendário', '<BF>|<AÇA>14[10]|', 0)
feat(123, 'Ataque Atordoante Aprimorado', '<BF>|<TAL>158[CD2]|', 0)
cond(105, 'Inimigo Predileto Aprimorado', '<BC>|<PRC>7[1],40[1],45[1],36[1],46[1]|<DN>1|<TPA>ALL|<ALV>0|', aut=1)
cond(477, 'Intensificar Magia', '<BC>|<ENM>4|', acao=CONJURAR, tempo='Nenhuma')
cond(606, 'Magia Intensificada', '<BC>|<ENM>7|', acao=CONJURAR, tempo='Nenhuma')
# Stronger forms of a class feature replace its numbers (modifiers of the feature).
cond(147, 'Fúria Poderosa Épica', '<BC>|<FOR>8|<CON>8|<CA>-2|<ALV>0|<TAL>428[]|[D-1]|@<BC>|<BTP>9|<VON>4|',
     aut=3, acao=FURIA)
cond(36, 'Baluarte de Defesa',
     '<BC>|<FOR>4|<CON>6|<ALV>0|<TAL>558[]|[D-1]|@<BC>|<BTP>12|<FORT>4|<REF>4|<VON>4|@<BC>|<BTP>20|<CA>6|',
     aut=3, acao=DEFESA)
cond(90, 'Destruição Aprimorada', '<BC>|<AC>BCAR|<DN>NV*2|<TPA>ALL|<ALV>0|<TAL>485[]|[D-1]|', aut=3,
     acao=DESTRUIR, tempo='Nenhuma')

# Daily uses: own counters, and extra uses of another feat.
cond(158, 'Ataque Atordoante', '<BC>|<DIA>NV/4|[D-1]|', aut=2, acao=ATAQUE_DESARMADO, tempo='Nenhuma')
cond(16, 'Controlar Plantas', '<BC>|<DIA>3+BCAR|[D-1]|', aut=2, acao=EXPULSAR, tempo='Padrão')
cond(21, 'Repelir Plantas', '<BC>|<DIA>3+BCAR|[D-1]|', aut=2, acao=EXPULSAR, tempo='Padrão')
cond(325, 'Potencializar Habilidade Similar a Magia', '<BC>|<DIA>3|[D-1]|', aut=2, acao=SIMILAR_MAGIA,
     tempo='Nenhuma')
cond(331, 'Acelerar Habilidade Similar a Magia', '<BC>|<DIA>3|[D-1]|', aut=2, acao=SIMILAR_MAGIA,
     tempo='Nenhuma')
cond(384, 'Transferência Metamórfica', '<BC>|<DIA>3|[D-1]|', aut=2, acao=HABILIDADES_CLASSE,
     tempo='Nenhuma')
feat(246, 'Expulsão Adicional', '<BF>|<TAL>19[D+4]|', 0)
feat(9, 'Música Adicional', '<BF>|<TAL>437[D+4]|', 0)
cond(4, 'Poder Divino', '<BC>|<DN>BCAR|<TPA>ALL|<ALV>0|', aut=1, acao=EXPULSAR)

# Choices the level-up page offers; the engine has nothing to add.
feat(306, 'Foco em Perícia', '<BF>|<LST>PERÍCIAS|', 2)
feat(322, 'Foco em Habilidade', '<BF>|<LST>ESPECIAIS|', 2)
feat(132, 'Conjurador Praticante', '<BF>|<LST>CLASSES|', 2)
feat(303, 'Especialização Metamágica', '<BF>|<LST>TALENTOS|', 2)
feat(447, 'Capacidade de Magia Aprimorada', '<BF>|<LST>CIRCULO|', 2)
feat(494, 'Devoto do Domínio', '<BF>|<LST>DOMINIOS|', 2)
feat(508, 'Domínio Adicional', '<BF>|<LST>DOMINIOS|', 2)
feat(702, 'Conhecimento Arcano Adicional', '<BF>|<LST>CLASSES|', 2)
feat(715, 'Magia Adicional', '<BF>|<LST>CLASSES|', 2)
feat(847, 'Evocador Adepto', '<BF>|<LST>MAGIAS|', 2)

# Class features -------------------------------------------------------------------------

feat(426, 'Movimento Rápido', '<BF>|<CNT>5|<MOV>0[3]|', 0)
cond(428, 'Fúria', '<BC>|<FOR>4|<CON>4|<CA>-2|<ALV>0|[D-1]|@<BC>|<BTP>9|<VON>2|', acao=FURIA)
# Greater and mighty rage replace the rage's numbers (modifier of feat 428).
cond(433, 'Fúria Maior', '<BC>|<FOR>6|<CON>6|<CA>-2|<ALV>0|<TAL>428[]|[D-1]|@<BC>|<BTP>9|<VON>3|',
     aut=3, acao=FURIA)
cond(436, 'Fúria Poderosa', '<BC>|<FOR>8|<CON>8|<CA>-2|<ALV>0|<TAL>428[]|[D-1]|@<BC>|<BTP>9|<VON>4|',
     aut=3, acao=FURIA)
cond(434, 'Vontade Inabalável', '<BC>|<VON>4|<ALV>0|', acao=FURIA)
cond(429, 'Esquiva Sobrenatural', '<BC>|<CA>[SUR]|<ALV>0|', acao=DEFESA)
cond(430, 'Sentir Armadilhas', '<BC>|<REF>1|<ALV>0|@<BC>|<BTP>20|<CA>1|')
feat(432, 'Redução de Dano', '<BF>|<RD>1/-|', 0)
cond(437, 'Música de Bardo', '<BC>|<DIA>NV|[D-1]|', aut=2, acao=MUSICA, tempo='Padrão')
# The +1 morale bonus on saves against charm and fear has no tag: played from the text.
# The morale bonus on attack and weapon damage, and (switched on apart) on saves against charm
# and fear.
cond(441, 'Inspirar Coragem', '<BC>|<BTP>9|<AC>1|<DN>1|<TPA>ALL|<ALV>0|@<BC>|<BTP>9|<FORT>1|<REF>1|<VON>1|', aut=1,
     acao=MUSICA, tempo='Padrão')
cond(448, 'Inspirar Grandeza', '<BC>|<BTP>6|<AC>2|<FORT>1|<TPA>ALL|<ALV>0|', aut=1, acao=MUSICA,
     tempo='Padrão')
cond(450, 'Inspirar Heroísmo', '<BC>|<BTP>9|<FORT>4|<REF>4|<VON>4|<ALV>0|@<BC>|<BTP>20|<CA>4|',
     acao=MUSICA, tempo='Padrão')
cond(469, 'Mente Tranquila', '<BC>|<VON>2|<ALV>0|')
feat(478, 'Alma de Diamante', '<BF>|<RM>NV+10|', 0)
feat(482, 'Autoperfeição', '<BF>|<RD>10/mágica|', 1)
cond(476, 'Passo Etéreo', '<BC>|[D-1]|', aut=2, acao=HABILIDADES_CLASSE, tempo='Padrão')
cond(485, 'Destruir o Mal', '<BC>|<AC>BCAR|<DN>NV|<TPA>ALL|<ALV>0|[D-1]|', acao=DESTRUIR, tempo='Nenhuma')
cond(526, 'Destruir o Bem', '<BC>|<AC>BCAR|<DN>NV|<TPA>ALL|<ALV>0|[D-1]|', acao=DESTRUIR, tempo='Nenhuma')
feat(486, 'Graça Divina', '<BF>|<FORT>BCAR|<REF>BCAR|<VON>BCAR|', 0)
feat(525, 'Bênção Sombria', '<BF>|<FORT>BCAR|<REF>BCAR|<VON>BCAR|', 0)
cond(1452, 'Montaria Especial', '<BC>|[D-1]|', aut=2, acao=HABILIDADES_CLASSE, tempo='Rodada')
cond(492, 'Inimigo Predileto', '<BC>|<PRC>7[2],40[2],45[2],36[2],46[2]|<DN>2|<TPA>ALL|<ALV>0|<LST>RACIAL|',
     aut=1)
feat(455, 'Sentido da Natureza', '<BF>|<PRC>18[2],46[2]|', 0)
cond(459, 'Resistir à Tentação da Natureza', '<BC>|<FORT>4|<REF>4|<VON>4|<ALV>0|')
cond(552, 'Mobilidade Aprimorada', '<BC>|<BTP>20|<CA>4|<ALV>0|', tempo='Movimento')
feat(548, 'Apoteose Dracônica', '<BF>|<FOR>4|<CAR>2|', 1)
feat(631, 'Visão no Escuro', '<BF>|<ESP>Visão no Escuro[18 m],|', 0)
cond(636, 'Rolamento Defensivo', '<BC>|[D-1]|', aut=2, acao=DEFESA, tempo='Nenhuma')
cond(527, 'Comandar Mortos-Vivos', '<BC>|<DIA>3+BCAR|[D-1]|', aut=2, acao=EXPULSAR, tempo='Padrão')
cond(1, 'Forma Selvagem', '<BC>|[D-1]|', aut=2, acao=FORMAS, tempo='Padrão')
cond(19, 'Expulsar ou Fascinar Mortos-Vivos', '<BC>|<DIA>3+BCAR|[D-1]|', acao=EXPULSAR, tempo='Padrão')
cond(558, 'Postura Defensiva',
     '<BC>|<FOR>2|<CON>4|<ALV>0|[D-1]|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|@<BC>|<BTP>20|<CA>4|',
     acao=DEFESA)
cond(550, 'Defesa Astuta', '<BC>|<CA>BINT|<ALV>0|', aut=1, acao=DEFESA)
feat(551, 'Reação Aprimorada', '<BF>|<INI>2|', 0)
feat(554, 'Graça', '<BF>|<CNT>3|<REF>2|', 1)
feat(542, 'Aumento de Armadura Natural', '<BF>|<BTP>43|<CA>1|', 0)
feat(549, 'Armadura Natural', '<BF>|<BTP>43|<CA>5|', 0)
cond(521, 'Resistência contra Venenos', '<BC>|<FORT>1|<ALV>0|')
feat(505, 'Aprimorar Flecha', '<BF>|<BTP>26|<AC>1|<DN>1|<TPA>AAD|', 0)
feat(513, 'Encantar Flecha', '<BF>|<BTP>26|<AC>6|<DN>6|<TPA>AAD|', 0)
for i, nome in [(507, 'Flecha Perseguidora'), (509, 'Flecha de Fase'), (511, 'Chuva de Flechas'),
                (512, 'Flecha da Morte'), (545, 'Sopro'), (632, 'Ilusão das Sombras')]:
    cond(i, nome, '<BC>|[D-1]|', aut=2, acao=HABILIDADES_CLASSE, tempo='Padrão')
# Choices of a domain.
for i, nome in [(529, 'Domínio Concedido'), (1044, 'Domínio Sagrado'), (1049, 'Domínio do Campeão'),
                (1097, 'Domínio Menor'), (1423, 'Domínio Herdado'), (1622, 'Domínio Elemental'),
                (1627, 'Domínio Profano'), (1708, 'Domínio Místico'), (2305, 'Domínio do Patrono'),
                (2321, 'Domínio Espiritual'), (2347, 'Domínio Outorgado')]:
    feat(i, nome, '<BF>|<LST>DOMINIOS|', 2)
feat(635, 'Golpe Crítico Elemental', '<BF>|<LST>ELEMENTOS|', 2)

# Class features used a number of times a day whose count the class table holds (TAL_DIA):
# the marker lets the feats page count the uses down.
DIA_CLASSE = {
    501: 'Viagem Planar', 502: 'Esfera de Força', 503: 'Passeio Etéreo',
    514: 'Prestidigitação à Distância', 515: 'Ataque Furtivo Improvisado', 534: 'Conexão Cósmica',
    535: 'Inspiração Divina', 538: 'Destruição Adicional', 539: 'Aliado Extraplanar Maior',
    541: 'Mão Divina', 569: 'Ler Pensamentos', 570: 'Limpar a Mente', 571: 'Sentidos Distantes',
    572: 'Esquiva Sobrenatural (Habilitador)', 573: 'Preceptor Evasivo', 575: 'Aura Protetora',
    577: 'Chamar de Volta', 578: 'Proselitismo', 579: 'Cura Completa', 583: 'Implacável',
    587: 'Inamovível', 603: 'Invisibilidade Maior', 604: 'Prestidigitação Aprimorada',
    605: 'Incorpóreo', 607: 'Forma de Sombra', 611: 'Abandonar o Corpo', 671: 'Enviar Mensagem',
    672: 'Escudo da Ordem', 673: 'Libertação', 674: 'Arrombar', 675: 'Âncora Dimensional',
    676: 'Guardião do Portal', 677: 'Jaula de Força', 678: 'Prisão', 1033: 'Ajuste de Probabilidade',
}
for i, nome in DIA_CLASSE.items():
    cond(i, nome, '<BC>|[D-1]|', aut=2, acao=HABILIDADES_CLASSE, tempo='Padrão')

# What the engine computes by id (or by the race word), so the data state no effect for it
# and nothing is applied twice. The data test keeps the same table.
MOTOR = {
    56: 'Arquearia Zen', 110: 'Investida Desarmada', 207: 'Acuidade com Arma',
    253: 'Investida Montada', 255: 'Investida Selvagem', 352: 'Reflexos Mentais', 444: 'Garras Afiadas',
    646: 'Reflexos Sobre-Humanos', 1042: 'Corpo Atemporal', 1743: 'Investida Poderosa Montada',
    2395: 'Investida Devastadora', 2521: 'Couro Resistente', 438: 'Conhecimento de Bardo',
    464: 'Invocar Familiar', 1632: 'Comandar Criaturas do Mesmo Tipo', 1633: 'Partilhar Testes de Resistência',
    1635: 'Falar com o Mestre', 1638: 'Vínculo Empático', 1790: 'Partilhar Magias',
    2469: 'Transmitir Magias de Toque', 2470: 'Falar com Animais de sua Espécie',
    2471: 'Vidência no Familiar', 800: 'Estilo de Combate', 1664: 'Talento Adicional',
    2277: 'Talento Adicional de Guerreiro', 2432: 'Talento Adicional de Mago',
    2435: 'Talento Adicional de Monge',
}
for i, nome in MOTOR.items():
    feat(i, nome, None, 0)

# Class blocks: a feature that grows with the class level, one block per class granting it;
# CLB stands for the row's TAL_BONUS up to the character's level in that class.
BLOCOS = [
    (430, 'Sentir Armadilhas', ['Bárbaro', 'Ladino', 'Defensor Anão'], '<BC>|<REF>CLB|<ALV>0|@<BC>|<BTP>20|<CA>CLB|'),
    (432, 'Redução de Dano', ['Bárbaro', 'Defensor Anão'], '<BF>|<RD>CLB/-|'),
    (441, 'Inspirar Coragem', ['Bardo'],
     '<BC>|<BTP>9|<AC>CLB|<DN>CLB|<TPA>ALL|<ALV>0|@<BC>|<BTP>9|<FORT>CLB|<REF>CLB|<VON>CLB|'),
    (521, 'Resistência contra Venenos', ['Assassino'], '<BC>|<FORT>CLB|<ALV>0|'),
    (542, 'Aumento de Armadura Natural', ['Discípulo do Dragão'], '<BF>|<BTP>43|<CA>CLB|'),
    (549, 'Armadura Natural', ['Discípulo do Dragão'], '<BF>|<BTP>43|<CA>CLB|'),
    (551, 'Reação Aprimorada', ['Duelista'], '<BF>|<INI>CLB|'),
    (505, 'Aprimorar Flecha', ['Arqueiro Arcano'], '<BF>|<BTP>26|<AC>CLB|<DN>CLB|<TPA>AAD|'),
    (513, 'Encantar Flecha', ['Arqueiro Arcano'], '<BF>|<BTP>26|<AC>CLB|<DN>CLB|<TPA>AAD|'),
    (558, 'Postura Defensiva', ['Defensor Anão'],
     '<BC>|<FOR>2|<CON>4|<ALV>0|[D-1]|@<BC>|<BTP>12|<FORT>2|<REF>2|<VON>2|@<BC>|<BTP>20|<CA>4|'),
]

# Prerequisites the import left empty or without a class feature, proficiency or level
# (feat ids of the features: 19 turning, 428 rage, 1 wild shape, 437 bardic music, 464
# familiar, 465 sneak attack, 485/526 smite, 488 aura of courage, 470 ki strike, 517 death
# attack, 637 slippery mind). The language has no tag for natural attacks (81), a special
# attack (322), a spell-like ability's caster level (325, 331) or a power point reserve
# (407): those stay empty.
PRE = {
    2: ('Percepção às Cegas, Raio de 1,5 m', '<TAL>224|<BBA>4|<SAB>19|'),
    3: ('Disfarçar Magia', '<TAL>437|<PRC>5[12]|'),
    4: ('Poder Divino', '<TAL>19,78|<FOR>13|'),
    5: ('Vingança Divina', '<TAL>19,246|'),
    9: ('Música Adicional', '<TAL>437|'),
    21: ('Repelir Plantas', '<MCC>D1|'),
    37: ('Fúria Caótica', '<TAL>428|<CLA>1[16]|<TEN>30|'),
    44: ('Canção Ensurdecedora', '<TAL>437|<PRC>5[24]|'),
    47: ('Fortitude Ágil', '<TAL>637|<DES>25|'),
    48: ('Vontade Ágil', '<TAL>637|<DES>25|'),
    61: ('Inspiração Épica', '<TAL>437|<CAR>25|<PRC>5[30]|'),
    67: ('Foco em Perícia Épico', '<NV>21|'),
    69: ('Foco em Magia Épico', '<TAL>251,308|<MCC>Q9|'),
    74: ('Foco em Arma Épico', '<TAL>319|<NV>21|'),
    83: ('Magia do Familiar', '<TAL>464|<NV>21|'),
    90: ('Destruição Aprimorada', '<TAL>485,ou,526|<CAR>25|'),
    93: ('Inspiração em Grupo', '<TAL>437|<PRC>5[30]|'),
    94: ('Canção Estorvante', '<TAL>44,437|<PRC>5[27]|'),
    95: ('Golpe Sagrado', '<TAL>485|<TEN>01|'),
    97: ('Conjuração por Tendência Aprimorada', '<DOM>4,12,15,18|<MCC>D9|'),
    99: ('Aura de Coragem Aprimorada', '<TAL>488|<CAR>25|'),
    103: ('Visão no Escuro Aprimorada', '<NV>21|'),
    104: ('Ataque Mortal Aprimorado', '<TAL>517,465|'),
    105: ('Inimigo Predileto Aprimorado', '<TAL>492|<CLA>11[20]|'),
    109: ('Visão na Penumbra Aprimorada', '<NV>21|'),
    119: ('Ataque Furtivo Aprimorado', '<TAL>465|<NV>21|'),
    122: ('Resistência à Magia Aprimorada', '<RM>|'),
    127: ('Inspirar Excelência', '<TAL>437|<PRC>5[30]|'),
    134: ('Inspiração Duradoura', '<TAL>437|<PRC>5[25]|'),
    142: ('Dano Persistente', '<TAL>465|<NV>21|'),
    149: ('Multimagia', '<TAL>292|<MCC>Q9|'),
    152: ('Música dos Deuses', '<TAL>437|<CAR>25|<PRC>5[30]|'),
    162: ('Expulsão Planar', '<TAL>19|<SAB>25|<CAR>25|'),
    174: ('Inspiração à Distância', '<TAL>437|<PRC>5[25]|'),
    175: ('Inspiração Rápida', '<TAL>437|<PRC>5[25]|'),
    178: ('Especialização em Arma', '<TAL>319|<CLA>6[4]|'),
    186: ('Ataque Furtivo de Oportunidade', '<TAL>465|<NV>21|'),
    187: ('Golpe Espectral', '<TAL>19|<SAB>19|'),
    188: ('Conhecimento de Magias', '<MCC>A9|'),
    194: ('Familiar Aprimorado', '<TAL>464|'),
    197: ('Pau pra Toda Obra', '<NV>6|'),
    206: ('Domínio dos Mortos-Vivos', '<TAL>19|<CAR>21|'),
    209: ('Golpe Profano', '<TAL>526|<TEN>03|'),
    215: ('Ataque em Voo Aprimorado', '<TAL>184,326,283|<VOO>|'),
    220: ('Usar Armadura (Pesada)', '<TAL>221,222|'),
    222: ('Usar Armadura (Média)', '<TAL>221|'),
    225: ('Preparar Poção', '<NCJ>Q3|'),
    230: ('Criar Armas e Armaduras Mágicas', '<NCJ>Q5|'),
    231: ('Criar Bastão', '<NCJ>Q9|'),
    232: ('Criar Cajado', '<NCJ>Q12|'),
    233: ('Criar Varinha', '<NCJ>Q5|'),
    234: ('Criar Item Maravilhoso', '<NCJ>Q3|'),
    244: ('Usar Arma Exótica', '<BBA>1|'),
    246: ('Expulsão Adicional', '<TAL>19|'),
    248: ('Forjar Anel', '<NCJ>Q12|'),
    259: ('Foco em Arma Maior', '<TAL>319|<CLA>6[8]|'),
    260: ('Especialização em Arma Maior', '<TAL>178,259,319|<CLA>6[12]|'),
    268: ('Expulsão Aprimorada', '<TAL>19|'),
    286: ('Magia Natural', '<TAL>1|<SAB>13|'),
    294: ('Recarga Rápida', '<TAL>305|'),
    297: ('Escrever Pergaminho', '<NCJ>Q1|'),
    309: ('Domínio de Magia', '<CLA>8|'),
    326: ('Ataque em Voo', '<VOO>|'),
    327: ('Pairar', '<VOO>|'),
    334: ('Apanhar', '<TAM>enorme,ou maior|'),
    335: ('Mergulho Aéreo', '<VOO>|'),
    353: ('Repetir Magia', '<NTL>Metamágico1|'),
    383: ('Resistência Mental', '<VON>2|'),
    447: ('Capacidade de Magia Aprimorada', '<MCC>Q9|'),
    508: ('Domínio Adicional', '<SAB>21|<MCC>D9|'),
    586: ('Forma Selvagem Colossal', '<TAL>1,657|'),
    589: ('Forma Selvagem Elemental Aprimorada', '<TAL>1|<SAB>25|'),
    590: ('Forma Selvagem Diminuta', '<TAL>1|<CLA>4[15]|'),
    591: ('Forma Selvagem Minúscula', '<TAL>1,590|'),
    657: ('Forma Selvagem Imensa', '<TAL>1|<CLA>4[15]|'),
    # Psionic: "P" is the manifester level (<NCJ>) or the highest power level (<MCC>).
    348: ('Criar Cristal de Cognição', '<NCJ>P3|'),
    349: ('Criar Dorje', '<NCJ>P5|'),
    351: ('Criar Psicoroa', '<NCJ>P12|'),
    354: ('Criar Armas e Armaduras Psiônicas', '<NCJ>P5|'),
    356: ('Criar Item Universal', '<NCJ>P3|'),
    362: ('Conhecimento Expandido', '<NCJ>P3|'),
    378: ('Gravar Pedra', '<NCJ>P1|'),
    395: ('Afinidade com Psicocristal', '<NCJ>P1|'),
    413: ('Gravar Tatuagem', '<NCJ>P3|'),
    416: ('Dividir Raio Psiônico', '<NTL>Metapsiônico1|'),
    # Class features the open rules require, as the feature feats (433 greater rage, 528 aura of
    # despair, 558 defensive stance, 466 trapfinding, 1187 improved evasion, 636 defensive roll,
    # 512 arrow of death, 392 manyshot) and, where a use count or the adamantine ki strike is
    # required, the class level that gives it (rage 5/day: barbarian 16; wild shape 4/day and
    # 6/day: druid 10 and 18; defensive stance 3/day: dwarven defender 5; ki strike
    # (adamantine): monk 16). Casting: "9th-level arcane or divine spells" is <MCC>Q9; "the
    # normal maximum level of one class" takes the lowest such maximum (4 for spells, 6 for
    # powers), so no character who qualifies is refused; a named spell takes its lowest level.
    # Sneak attack dice, crippling strike and opportunist have no tag.
    16: ('Controlar Plantas', '<TAL>21|<MCC>Q2|'),
    30: ('Acelerar Magia Automático', '<TAL>292|<PRC>33[30]|<MCC>Q9|'),
    31: ('Magia Silenciosa Automática', '<TAL>304|<PRC>33[24]|<MCC>Q9|'),
    32: ('Magia sem Gestos Automática', '<TAL>313|<PRC>33[27]|<MCC>Q9|'),
    36: ('Baluarte de Defesa', '<TAL>558|<CLA>43[5]|<CON>25|'),
    55: ('Esquiva Épica', '<TAL>184,1187,636|<DES>25|<PRC>2[30]|'),
    58: ('Conhecimento Expandido Épico', '<NV>21|<MCC>P6|'),
    # Knowledge (arcana) with arcane spells, or (religion) or (nature) with divine ones: the
    # language has one ",ou," per list and no alternative across tags, so Spellcraft with
    # arcana or religion and 9th-level spells of either kind.
    71: ('Conjuração Épica', '<PRC>33[24],10[24],ou,21[24]|<MCC>Q9|'),
    98: ('Flecha da Morte Aprimorada', '<TAL>290,393,512|<DES>19|<SAB>19|'),
    100: ('Aura de Desespero Aprimorada', '<TAL>528|<CAR>25|'),
    108: ('Golpe Ki Aprimorado', '<TAL>470|<CLA>9[16]|<SAB>21|'),
    112: ('Manifestação Aprimorada', '<NV>21|<MCC>P6|'),
    113: ('Tiro Múltiplo Aprimorado', '<TAL>290,388,392|<DES>19|<BBA>21|'),
    117: ('Metapsiônica Aprimorada', '<NV>21|<NTL>Metapsiônico4|<PRC>54[30]|'),
    125: ('Incitar Fúria', '<TAL>433|<CAR>25|'),
    133: ('Golpe Afiado', '<TAL>263,269,158,470|<CLA>9[16]|<FOR>23|<SAB>23|'),
    143: ('Companheiro Besta Mágica', '<TAL>1|<CLA>4[18]|<PRC>18[24]|'),
    147: ('Fúria Poderosa Épica', '<TAL>433|<CLA>1[16]|<FOR>21|<CON>21|'),
    148: ('Defesa Móvel', '<TAL>184,283,311,558|<CLA>43[5]|<DES>15|'),
    154: ('Explosão de Energia Negativa', '<TAL>19|<CAR>25|<TEN>03|<MCC>D4|'),
    163: ('Forma Selvagem de Planta', '<TAL>1|<CLA>4[10]|<PRC>18[24]|'),
    166: ('Aura de Energia Positiva', '<TAL>19|<CAR>25|<MCC>D4|'),
    171: ('Conhecimento de Poderes', '<NV>21|<MCC>P6|'),
    180: ('Fúria Devastadora', '<TAL>373,78,428|<CLA>1[16]|<FOR>25|'),
    182: ('Autocamuflagem', '<TAL>1187|<DES>30|<PRC>29[30],2[30]|'),
    183: ('Golpe Despedaçador', '<TAL>74,319,470|<CLA>9[16]|<PRC>9[25]|'),
    190: ('Magia Clandestina', '<PRC>33[24]|<NCJ>Q12|'),
    193: ('Acesso Espontâneo a Domínio', '<SAB>25|<PRC>33[30]|<MCC>D9|'),
    195: ('Magia Espontânea', '<PRC>33[25]|<MCC>Q4|'),
    200: ('Fúria Aterrorizante', '<TAL>428|<CLA>1[16]|<PRC>34[25]|'),
    202: ('Fúria Trovejante', '<TAL>428|<CLA>1[16]|<FOR>25|'),
    203: ('Sentir Armadilhas Épico', '<TAL>466|<PRC>42[25],36[25]|'),
    210: ('Golpe Vorpal', '<TAL>263,269,133,158,470|<CLA>9[16]|<FOR>25|<SAB>25|'),
    212: ('Expandir Aura de Desespero', '<TAL>528|<CAR>25|'),
    242: ('Foco Psiônico Épico', '<NV>21|<MCC>P6|'),
    321: ('Expandir Aura de Coragem', '<TAL>488|<CAR>25|'),
    371: ('Especialização em Poder Maior', '<TAL>394,319|<NCJ>P12|'),
    384: ('Transferência Metamórfica', '<SAB>13|<NCJ>P5|'),
    394: ('Especialização em Poder', '<TAL>319|<NCJ>P4|'),
    396: ('Contenção em Psicocristal', '<TAL>395|<NCJ>P3|'),
    606: ('Magia Intensificada', '<TAL>332,298|<PRC>33[30]|<MCC>Q9|'),
    510: ('Forma Selvagem de Besta Mágica', '<TAL>1|<CLA>4[18]|<SAB>25|<PRC>18[27]|'),
    588: ('Forma Selvagem de Dragão', '<TAL>1|<CLA>4[18]|<SAB>30|<PRC>18[30]|'),
    656: ('Forma Selvagem de Inseto', '<TAL>1|<CLA>4[18]|<PRC>18[24]|'),
    1459: ('Ignorar Componentes Materiais', '<TAL>235|<PRC>33[25]|<MCC>Q9|'),
}

# Prestige class entry requirements the import left out (skills come from classe_prc):
# epic feats, class features, spell levels and feat counts.
PRE_CLASSE = {
    20: ('Observador Cósmico', '<MCC>Q9|<TAL>308,53|'),
    23: ('Emissário Divino', '<BBA>23|<TAL>319,90|'),
    25: ('Infiltrador Épico', '<TEN>50|<TAL>339,164|'),
    26: ('Guardião Supremo', '<BBA>15|<TAL>339,275,34,198,429,72|'),
    28: ('Grande Proselitista', '<MCC>D5|<TAL>272,62|'),
    32: ('Aparição Perfeita', '<TAL>182,465|'),
    33: ('Sentinela da União', '<TEN>10|<BBA>21|<TAL>339,153,28|'),
    36: ('Trapaceiro Arcano', '<TEN>40|<TAL>465|<MCC>A3|'),
    41: ('Discípulo do Dragão', '<IDM>5|<MCC>A1|'),
    37: ('Arquimago', '<MCC>A7|<TAL>306,308|'),
    45: ('Hierofante', '<MCC>D7|<NTL>Metamágico1|'),
    47: ('Mestre do Conhecimento', '<TAL>306|<NTL>Metam/CriaItem3|<MCC>Q3|'),
    55: ('Cerebromante', '<MCC>A2|<NCJ>P3|'),
    50: ('Taumaturgista', '<TAL>308|<MCC>D4|'),
}

# Per-class option lists of the generic bonus-feat slot (feat 1664): for each class level
# that grants it, the feats that level may take, as an "ID in (...)" condition. The lists are
# the open-rules bonus feat lists of each class (the epic lists of the prestige classes from
# their 11th level on), read from the class table; a name missing from the feat table stops
# the build. Psion and psychic warrior choose by kind, the eldritch knight from the fighter
# list: those conditions become id lists when the database is built.
SRD = os.environ.get('TAVRO_SRD', os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'shared', 'srd')))
POR_TIPO_1664 = {
    'Psion': "TIPO IN ('Psiônico', 'Metapsiônico') OR ID IN (348, 349, 351, 354, 356, 378, 413)",
    'Psychic Warrior': "TIPO = 'Psiônico' OR coalesce(ADD_GUER, 0) > 0",
}
CAVALEIRO_MISTICO_1 = 'coalesce(ADD_GUER, 0) > 0'


def tsv(nome, col):
    out = {}
    for line in open(os.path.join(ROOT, 'tools', 'importer', 'pt', nome), encoding='utf-8'):
        if line.startswith('#') or not line.strip():
            continue
        p = line.rstrip('\n').split('\t')
        out[p[0]] = p[col]
    return out


def listas_1664():
    """(class name, level, feat names or None, condition or None) for every slot of 1664."""
    import json
    import re
    import html
    classes = tsv('classes.tsv', 2)
    talentos = tsv('feats.tsv', 2)
    # The epic lists call the epic trap feat by another name.
    talentos['Epic Trapfinding'] = talentos['Trap Sense']
    dados = json.load(open(os.path.join(SRD, 'andargor-mssql', 'json', 'Classes.json'), encoding='utf-8'))
    por_nome = {c['name']: c for c in dados}
    niveis = {
        'Agent Retriever': [5, 10], 'Cosmic Descryer': [5, 10], 'Divine Emissary': [6],
        'Guardian Paramount': [1, 4, 7, 10], 'High Proselytizer': [4, 8], 'Legendary Dreadnought': [5, 10],
        'Perfect Wight': [5, 10], 'Arcane Archer': [14, 18], 'Assassin': [14, 18],
        'Blackguard': [13, 16, 19], 'Dragon Disciple': [14, 18], 'Duelist': [13, 16, 19],
        'Dwarven Defender': [15, 20], 'Eldritch Knight': [1, 14, 18], 'Horizon Walker': [14, 18],
        'Loremaster': [13, 16, 19], 'Mystic Theurge': [16], 'Shadowdancer': [13, 16, 19],
        'Psion': [1, 5, 10, 15, 20], 'Psychic Warrior': [1, 2, 5, 8, 11, 14, 17, 20],
    }
    out = []
    for eng, lv in niveis.items():
        c = por_nome[eng]
        nomes = None
        if c.get('epic_feat_list') not in (None, 'Null'):
            texto = c['epic_feat_list']
        else:
            t = re.sub(r'<[^>]+>', ' ', html.unescape(c['full_text'] or ''))
            t = re.sub(r'\s+', ' ', t)
            m = re.search(r'Bonus Feats?(?: \(Ex\))?: [^:]*following list: ([^.]*)\.', t)
            texto = m.group(1) if m else None
        if texto:
            texto = texto.split('. ')[0].replace('Per-manent', 'Permanent').replace(', and ', ', ')
            nomes = []
            for n in re.split(r',\s*', texto):
                n = re.sub(r'\s*\(.*?\)|\*', '', n).strip()
                for parte in re.split(r'(?<=Spell) (?=Automatic|Spell Stow)', n):
                    parte = parte.strip()
                    if not parte:
                        continue
                    if parte not in talentos:
                        print(f'1664 {eng}: "{parte}" has no feat row; left out')
                        continue
                    nomes.append(talentos[parte])
        for n in lv:
            if eng in POR_TIPO_1664:
                out.append((classes[eng], n, None, POR_TIPO_1664[eng]))
            elif eng == 'Eldritch Knight' and n == 1:
                out.append((classes[eng], n, None, CAVALEIRO_MISTICO_1))
            else:
                assert nomes, eng
                out.append((classes[eng], n, sorted(set(nomes)), None))
    return out


def talentos_sql():
    out = ['-- Benefit strings, action data and automation of feats and class features, the',
           '-- prerequisites the import could not read, and the class-level texts of the class table.',
           '-- Written by tools/regras/beneficios.py: change the tables there and run it again.',
           '--',
           '-- Each row names the feat its id must hold; a different name (or none) stops the build',
           '-- through the CHECK of the temporary table, rather than writing onto another feat.',
           '',
           'CREATE TEMP TABLE ben_talento (',
           '  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1),',
           '  BENEFICIOS TEXT, AUTOMACAO INTEGER, ID_ACAO INTEGER, TEMPO TEXT, OPORTUNIDADE TEXT, MAX TEXT);']
    for i in sorted(F):
        nome, ben, aut, acao, tempo, oport, mx = F[i]
        out.append(f'INSERT INTO ben_talento VALUES ({i},{q(nome)},'
                   f'(SELECT count(*) FROM talento WHERE ID = {i} AND TALENTO = {q(nome)}),'
                   f'{q(ben)},{aut},{q(acao)},{q(tempo)},{q(oport)},{q(mx)});')
    out += ['UPDATE talento SET',
            '  BENEFICIOS = (SELECT BENEFICIOS FROM ben_talento b WHERE b.ID = talento.ID),',
            '  AUTOMACAO = (SELECT AUTOMACAO FROM ben_talento b WHERE b.ID = talento.ID),',
            '  ID_ACAO = (SELECT ID_ACAO FROM ben_talento b WHERE b.ID = talento.ID),',
            '  TEMPO = (SELECT TEMPO FROM ben_talento b WHERE b.ID = talento.ID),',
            '  OPORTUNIDADE = (SELECT OPORTUNIDADE FROM ben_talento b WHERE b.ID = talento.ID),',
            '  MAX = (SELECT MAX FROM ben_talento b WHERE b.ID = talento.ID)',
            ' WHERE ID IN (SELECT ID FROM ben_talento);',
            'DROP TABLE ben_talento;', '']
    out += ['-- Class blocks of features that grow with the class level ("----" class "----" "{...}").',
            'CREATE TEMP TABLE ben_bloco (',
            '  ID INTEGER NOT NULL, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1),',
            '  CLASSE TEXT NOT NULL, DA_CLASSE INTEGER CHECK (DA_CLASSE > 0), TEXTO TEXT NOT NULL);']
    for i, nome, classes, texto in BLOCOS:
        for c in classes:
            out.append(f'INSERT INTO ben_bloco VALUES ({i},{q(nome)},'
                       f'(SELECT count(*) FROM talento WHERE ID = {i} AND TALENTO = {q(nome)}),{q(c)},'
                       f'(SELECT count(*) FROM classe_niv_tal n JOIN classe c ON c.ID = n.ID_CLA '
                       f'WHERE n.ID_TAL = {i} AND c.CLASSE = {q(c)}),{q(texto)});')
    out += ["UPDATE talento SET DESCRICAO = coalesce(DESCRICAO, '') || (",
            "  SELECT group_concat(char(10) || '----' || CLASSE || '----' || char(10) || '{' || TEXTO || '}', '')",
            '  FROM ben_bloco b WHERE b.ID = talento.ID)',
            ' WHERE ID IN (SELECT ID FROM ben_bloco);',
            'DROP TABLE ben_bloco;', '']
    out += ['-- Prerequisites.',
            'CREATE TEMP TABLE pre_talento (',
            '  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1), TEXTO TEXT NOT NULL);']
    for i in sorted(PRE):
        nome, texto = PRE[i]
        out.append(f'INSERT INTO pre_talento VALUES ({i},{q(nome)},'
                   f'(SELECT count(*) FROM talento WHERE ID = {i} AND TALENTO = {q(nome)}),{q(texto)});')
    out += ['UPDATE talento SET PRE_REQUISITOS = (SELECT TEXTO FROM pre_talento p WHERE p.ID = talento.ID)',
            ' WHERE ID IN (SELECT ID FROM pre_talento);',
            'DROP TABLE pre_talento;',
            'CREATE TEMP TABLE pre_classe (',
            '  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1), TEXTO TEXT NOT NULL);']
    for i in sorted(PRE_CLASSE):
        nome, texto = PRE_CLASSE[i]
        out.append(f'INSERT INTO pre_classe VALUES ({i},{q(nome)},'
                   f'(SELECT count(*) FROM classe WHERE ID = {i} AND CLASSE = {q(nome)}),{q(texto)});')
    out += ['UPDATE classe SET PRE_REQUISITOS = (SELECT TEXTO FROM pre_classe p WHERE p.ID = classe.ID)',
            ' WHERE ID IN (SELECT ID FROM pre_classe);',
            'DROP TABLE pre_classe;', '']
    out += ['-- Option lists of the generic bonus-feat slot, one per class level that grants it.',
            'CREATE TEMP TABLE lista_1664 (',
            '  CLASSE TEXT NOT NULL, NIVEL INTEGER NOT NULL, DA_CLASSE INTEGER CHECK (DA_CLASSE = 1),',
            '  PEDIDOS INTEGER, ACHADOS INTEGER, IDS TEXT NOT NULL, CHECK (PEDIDOS IS NULL OR PEDIDOS = ACHADOS));']
    for classe, nivel, nomes, condicao in listas_1664():
        slot = (f'(SELECT count(*) FROM classe_niv_tal n JOIN classe c ON c.ID = n.ID_CLA '
                f'WHERE n.ID_TAL = 1664 AND c.CLASSE = {q(classe)} AND n.NIVEL = {nivel})')
        if nomes:
            em = ','.join(q(n) for n in nomes)
            out.append(f'INSERT INTO lista_1664 VALUES ({q(classe)},{nivel},{slot},{len(nomes)},'
                       f'(SELECT count(*) FROM talento WHERE TALENTO IN ({em})),'
                       f'(SELECT group_concat(ID, \',\') FROM (SELECT ID FROM talento WHERE TALENTO IN ({em}) ORDER BY ID)));')
        else:
            out.append(f'INSERT INTO lista_1664 VALUES ({q(classe)},{nivel},{slot},NULL,NULL,'
                       f'(SELECT group_concat(ID, \',\') FROM (SELECT ID FROM talento WHERE {condicao} ORDER BY ID)));')
    out += ["UPDATE talento SET DESCRICAO = coalesce(DESCRICAO, '') || (",
            "  SELECT group_concat(char(10) || '----' || CLASSE || '_' || NIVEL || '----' || '<ID in (' || IDS || ')>', '')",
            '  FROM lista_1664)',
            " WHERE ID = 1664 AND TALENTO = 'Talento Adicional';",
            'DROP TABLE lista_1664;', '']
    out += ['-- The class table keeps in TAL_DESC only what follows the feature name ("+$", "$"), and',
            '-- daily counts only in TAL_DIA: the feat table, the class page and the level view put',
            '-- the name in front themselves, and add TAL_DIA as "/dia".',
            "UPDATE classe_niv_tal SET TAL_BONUS = NULL WHERE coalesce(TAL_DIA, '') <> '' AND TAL_DESC LIKE '%$/dia';",
            'UPDATE classe_niv_tal SET TAL_DESC = nullif(trim(substr(TAL_DESC,',
            '         length((SELECT TALENTO FROM talento t WHERE t.ID = classe_niv_tal.ID_TAL)) + 1)), \'\')',
            ' WHERE substr(TAL_DESC, 1, length((SELECT TALENTO FROM talento t WHERE t.ID = classe_niv_tal.ID_TAL)))',
            '       = (SELECT TALENTO FROM talento t WHERE t.ID = classe_niv_tal.ID_TAL);',
            "UPDATE classe_niv_tal SET TAL_DESC = NULL WHERE TAL_DESC = '$/dia';",
            '',
            '-- Every other feat and class feature has nothing the engine applies by itself.',
            'UPDATE talento SET AUTOMACAO = 2 WHERE AUTOMACAO IS NULL;', '']
    return out


# Races ----------------------------------------------------------------------------------
# The core and psionic races (ids 1 to 13): the race word the engine and "<RAC>" compare
# (the trait summary that stood there moves to the race creature's description), the "S"
# flag on every ability the race adjusts, one special quality row per quality, and the
# traits that carry numbers as feat rows linked to the race creature.
RACAS = {
    1: ('Humano', 'Humano'), 2: ('Anão', 'Anão'), 3: ('Elfo', 'Elfo'), 4: ('Gnomo', 'Gnomo'),
    5: ('Meio-Elfo', 'Meio-Elfo'), 6: ('Meio-Orc', 'Meio-Orc'), 7: ('Halfling', 'Halfling'),
    8: ('Dromita', 'Dromita'), 9: ('Duergar', 'Anão Duergar'), 10: ('Elan', 'Elan'),
    11: ('Meio-Gigante', 'Meio-Gigante'), 12: ('Maenad', 'Maenad'), 13: ('Xeph', 'Xeph'),
}
# (race id, quality, complement)
QUALIDADES = [
    (1, 'Talento Adicional', ''), (1, 'Perícias Adicionais', ''),
    (2, 'Visão no Escuro', '18 m'), (2, 'Estabilidade', ''), (2, 'Ligação com Pedras', ''),
    (2, 'Familiaridade com Armas', 'Machado de Guerra Anão, Urgrosh Anão'),
    (3, 'Imunidade a Sono Mágico', ''), (3, 'Visão na Penumbra', ''),
    (3, 'Usar Armas Élficas', 'Espada Longa, Florete, Arcos'), (3, 'Percepção de Portas Secretas', '1,5 m'),
    (4, 'Visão na Penumbra', ''), (4, 'Familiaridade com Armas', 'Martelo Gnomo com Gancho'),
    (5, 'Imunidade a Sono Mágico', ''), (5, 'Visão na Penumbra', ''), (5, 'Sangue Élfico', ''),
    (6, 'Visão no Escuro', '18 m'), (6, 'Sangue Orc', ''),
    (7, 'Sorte Halfling', ''),
    (8, 'Faro', ''), (8, 'Quitina', ''), (8, 'Naturalmente Psiônico', ''),
    (9, 'Visão no Escuro', '36 m'), (9, 'Imunidade a Paralisia', ''), (9, 'Imunidade a Fantasmas', ''),
    (9, 'Imunidade a Venenos', ''), (9, 'Sensibilidade à Luz', ''), (9, 'Estabilidade', ''),
    (9, 'Ligação com Pedras', ''), (9, 'Naturalmente Psiônico', ''),
    (10, 'Resistência', ''), (10, 'Resiliência', ''), (10, 'Reposição', ''), (10, 'Naturalmente Psiônico', ''),
    (11, 'Visão na Penumbra', ''), (11, 'Aclimatação ao Fogo', ''), (11, 'Corpo Poderoso', ''),
    (11, 'Naturalmente Psiônico', ''),
    (12, 'Respiração Anfíbia', ''), (12, 'Ímpeto', ''), (12, 'Naturalmente Psiônico', ''),
    (13, 'Visão no Escuro', '18 m'), (13, 'Explosão de Velocidade', '3 m'), (13, 'Naturalmente Psiônico', ''),
]
# Traits with numbers: id -> (name, benefits, automation, action, races or templates)
TRACOS = {
    2801: ('Resistência dos Anões', '<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|', 0, [2, 9]),
    2802: ('Ódio Racial', '<BC>|<BTP>11|<AC>1|<TPA>ALL|', 0, [2, 4, 9]),
    2803: ('Treinamento Defensivo', '<BC>|<BTP>20|<CA>4|', 0, [2, 4, 9]),
    2804: ('Ligação com Pedras', '<BC>|<BTP>11|<PRC>42[2]|', 0, [2, 9]),
    2805: ('Afinidade com Pedra e Metal', '<BC>|<BTP>11|<PRC>6[2],38[2]|', 0, [2, 9]),
    2806: ('Sentidos Élficos', '<BF>|<BTP>11|<PRC>40[2],42[2],36[2]|', 0, [3]),
    2807: ('Resistência Élfica', '<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|', 0, [3, 5]),
    2808: ('Resistência dos Gnomos', '<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|', 0, [4]),
    2809: ('Sentidos dos Gnomos', '<BF>|<BTP>11|<PRC>40[2],38[2](Alquimia)|', 1, [4]),
    2810: ('Afinidade com Ilusões', '<BF>|<CD>1|<ELE>Ilusão|', 0, [4]),
    2811: ('Sentidos Meio-Élficos', '<BF>|<BTP>11|<PRC>40[1],42[1],36[1],25[2],37[2]|', 0, [5]),
    2812: ('Agilidade Halfling', '<BF>|<BTP>11|<PRC>28[2],44[2],32[2],40[2]|', 0, [7]),
    2813: ('Coragem Halfling', '<BC>|<BTP>9|<FORT>2|<REF>2|<VON>2|', 0, [7]),
    2814: ('Pontaria Halfling', '<BF>|<BTP>11|<AC>1|<TPA>AAR|', 0, [7]),
    2815: ('Olhos Compostos', '<BF>|<BTP>11|<PRC>36[2]|', 0, [8]),
    2816: ('Quitina', '<BF>|<BTP>43|<CA>3|', 1, [8]),
    2817: ('Sentidos Duergar', '<BF>|<BTP>11|<PRC>32[4],40[1],36[1]|', 0, [9]),
    2818: ('Resistência Xeph', '<BC>|<BTP>11|<FORT>1|<REF>1|<VON>1|', 0, [13]),
    2819: ('Explosão de Velocidade', '<BC>|<BTP>6|<MOV>0[MOV+3]|<DIA>3|[D-1]|', 0, [13]),
    2820: ('Aclimatação ao Fogo', '<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|', 0, [11]),
    2821: ('Resistência Racial a Venenos', '<BC>|<BTP>11|<FORT>4|', 0, ['M28']),
}
# Weapons a race is proficient with: martial weapon proficiency (277) taken with the race,
# the weapon kind as its chosen type.
ARMAS_RACIAIS = {3: ['Espada Longa', 'Florete', 'Arco Longo', 'Arco Longo Composto', 'Arco Curto',
                     'Arco Curto Composto']}
# Bonus feats of templates: (template id, name, feat id, feat name)
TALENTOS_MODELO = [
    (7, 'Vampiro', 339, 'Prontidão'), (7, 'Vampiro', 397, 'Reflexos de Combate'), (7, 'Vampiro', 184, 'Esquiva'),
    (7, 'Vampiro', 265, 'Iniciativa Aprimorada'), (7, 'Vampiro', 275, 'Reflexos Rápidos'),
    (8, 'Esqueleto', 265, 'Iniciativa Aprimorada'), (9, 'Zumbi', 314, 'Vitalidade'),
]
# Template bonuses the columns cannot hold (applied as fixed benefits).
MODELOS = {
    7: ('Vampiro', '<BF>|<BTP>11|<PRC>7[8],29[8],40[8],32[8],42[8],45[8],36[8]|'),
    6: ('Lich', '<BF>|<BTP>11|<PRC>29[8],40[8],32[8],42[8],45[8],36[8]|'),
    4: ('Fantasma', '<BF>|<BTP>11|<PRC>29[8],40[8],42[8],36[8]|'),
}
# Spell resistance by hit dice: HD + n up to a cap. The level rows hold a number, so each
# band of hit dice is split into one row per hit die up to the cap (the other columns kept).
RM_MODELO = {1: ('Abissal', 5, 25), 2: ('Celestial', 5, 25), 27: ('Meio-Abissal', 10, 35),
             28: ('Meio-Celestial', 10, 35)}


def racas_sql():
    out = ['-- Races 1 to 13 and the templates: race word, ability flags, special qualities, traits',
           '-- with numbers and bonus feats. Written by tools/regras/beneficios.py.',
           '--',
           '-- Each row names the race, creature, feat or template its id must hold; a different name',
           '-- stops the build through the CHECKs of the temporary tables.',
           '',
           'CREATE TEMP TABLE ben_raca (',
           '  ID INTEGER PRIMARY KEY, RACA TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1), RACIAL TEXT NOT NULL);']
    for i, (raca, racial) in sorted(RACAS.items()):
        out.append(f'INSERT INTO ben_raca VALUES ({i},{q(raca)},'
                   f'(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON '
                   f'WHERE r.ID = {i} AND r.RACA = {q(raca)}),{q(racial)});')
    out += [
        '-- The summary goes in front of the race creature\'s description.',
        'UPDATE monstro SET DESCRICAO = (SELECT r.RACIAL FROM raca r WHERE r.ID_MON = monstro.ID AND r.ID IN (SELECT ID FROM ben_raca))',
        "  || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END",
        ' WHERE ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));',
        'UPDATE raca SET RACIAL = (SELECT RACIAL FROM ben_raca b WHERE b.ID = raca.ID) WHERE ID IN (SELECT ID FROM ben_raca);',
        'UPDATE monstro SET RACIAL = (SELECT b.RACIAL FROM ben_raca b JOIN raca r ON r.ID = b.ID WHERE r.ID_MON = monstro.ID)',
        ' WHERE ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));',
        '-- Adjustments flagged "S" are added to the character\'s scores.']
    for col, val in [('FOR_MOD', 'FORCA'), ('DES_MOD', 'DESTREZA'), ('CON_MOD', 'CONSTITUICAO'),
                     ('INT_MOD', 'INTELIGENCIA'), ('SAB_MOD', 'SABEDORIA'), ('CAR_MOD', 'CARISMA')]:
        out.append(f"UPDATE monstro SET {col} = 'S' WHERE coalesce({val}, 0) <> 0"
                   f' AND ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));')
    out += ['', '-- Special qualities of the race creatures.']
    n = 9601
    for r, nome, comp in QUALIDADES:
        out.append(f'INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT {n}, ID_MON, \'Q\', '
                   f'{q(nome)}, {q(comp or None)} FROM raca WHERE ID = {r} AND RACA = {q(RACAS[r][0])};')
        n += 1
    out += ['', '-- Traits with numbers: class features of kind "RAC" taken with the race or template.']
    for i, (nome, ben, aut, donos) in sorted(TRACOS.items()):
        acao = 5 if '<MOV>' in ben else TALENTOS_CONDICIONAIS
        out.append('INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,'
                   'ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES '
                   f"({i},{q(nome)},{q(busca(nome))},'Classe','RAC',{q(ben)},1,0,0,0,"
                   f"{acao if '<BC>' in ben else 'NULL'},{q('Livre' if '<BC>' in ben else None)},"
                   f"{q('0' if '<BC>' in ben else None)},{aut});")
    out += ['CREATE TEMP TABLE tal_raca (',
            '  ID INTEGER PRIMARY KEY, ID_MON INTEGER, ID_MOD INTEGER, ID_TAL INTEGER NOT NULL, TIPO TEXT NOT NULL,',
            '  ACHOU INTEGER CHECK (ACHOU = 1));']
    n = 2801
    out.append(f"INSERT INTO tal_raca VALUES ({n}, 1, NULL, 1664, '<A><S>', "
               "(SELECT count(*) FROM raca r JOIN talento t ON t.ID = 1664 "
               "WHERE r.ID = 1 AND r.ID_MON = 1 AND r.RACA = 'Humano' AND t.TALENTO = 'Talento Adicional'));")
    n += 1
    for i, (nome, ben, aut, donos) in sorted(TRACOS.items()):
        for d in donos:
            if isinstance(d, str):
                m = int(d[1:])
                out.append(f"INSERT INTO tal_raca VALUES ({n}, NULL, {m}, {i}, '<A>', "
                           f"(SELECT count(*) FROM modelo WHERE ID = {m} AND MODELO = 'Meio-Celestial'));")
            else:
                out.append(f"INSERT INTO tal_raca VALUES ({n}, (SELECT ID_MON FROM raca WHERE ID = {d}), NULL, {i}, '<A>', "
                           f'(SELECT count(*) FROM raca WHERE ID = {d} AND RACA = {q(RACAS[d][0])}));')
            n += 1
    for r, armas in ARMAS_RACIAIS.items():
        for arma in armas:
            out.append(f"INSERT INTO tal_raca VALUES ({n}, (SELECT ID_MON FROM raca WHERE ID = {r}), NULL, 277, "
                       f"{q('<A>' + arma)}, (SELECT count(*) FROM raca r JOIN talento t ON t.ID = 277 "
                       f"WHERE r.ID = {r} AND r.RACA = {q(RACAS[r][0])} AND t.TALENTO = 'Usar Arma Comum' "
                       f"AND EXISTS (SELECT 1 FROM item WHERE SIMILAR = {q(arma)})));")
            n += 1
    for m, mnome, t, tnome in TALENTOS_MODELO:
        out.append(f"INSERT INTO tal_raca VALUES ({n}, NULL, {m}, {t}, '<A>', "
                   f'(SELECT count(*) FROM modelo o JOIN talento t ON t.ID = {t} '
                   f'WHERE o.ID = {m} AND o.MODELO = {q(mnome)} AND t.TALENTO = {q(tnome)}));')
        n += 1
    out += ['INSERT INTO monstro_tal (ID, ID_MON, ID_MOD, ID_TAL, TIPO) SELECT ID, ID_MON, ID_MOD, ID_TAL, TIPO FROM tal_raca;',
            'DROP TABLE tal_raca;', '',
            '-- Template bonuses the columns cannot hold, and spell resistance by hit dice.',
            'CREATE TEMP TABLE ben_modelo (',
            '  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1), BENEFICIOS TEXT,',
            '  SOMA INTEGER, TETO INTEGER);']
    for i in sorted(set(MODELOS) | set(RM_MODELO)):
        nome = (MODELOS.get(i) or RM_MODELO.get(i))[0]
        soma, teto = (RM_MODELO[i][1], RM_MODELO[i][2]) if i in RM_MODELO else (None, None)
        out.append(f'INSERT INTO ben_modelo VALUES ({i},{q(nome)},'
                   f'(SELECT count(*) FROM modelo WHERE ID = {i} AND MODELO = {q(nome)}),'
                   f'{q(MODELOS[i][1] if i in MODELOS else None)},{q(soma)},{q(teto)});')
    out += ['UPDATE modelo SET BENEFICIOS = (SELECT BENEFICIOS FROM ben_modelo b WHERE b.ID = modelo.ID)',
            ' WHERE ID IN (SELECT ID FROM ben_modelo WHERE BENEFICIOS IS NOT NULL);',
            'CREATE TEMP TABLE dv_rm AS',
            'WITH RECURSIVE dv(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM dv WHERE N < 40)',
            'SELECT d.ID_MOD, max(d.DV_I, dv.N) AS DV_I,',
            '       CASE WHEN dv.N + b.SOMA >= b.TETO THEN d.DV_F ELSE dv.N END AS DV_F,',
            '       d.ND, min(dv.N + b.SOMA, b.TETO) AS RM, d.RD, d.RD_TIPO, d.ID_HSM, d.QTD_DIA, d.AQ,',
            '       d.QUAL_ESP, d.COMPLEMENTO, d.NOME',
            '  FROM modelo_dv d JOIN ben_modelo b ON b.ID = d.ID_MOD JOIN dv ON dv.N BETWEEN d.DV_I AND d.DV_F',
            ' WHERE b.SOMA IS NOT NULL AND (dv.N + b.SOMA <= b.TETO OR dv.N = max(d.DV_I, b.TETO - b.SOMA))',
            ' ORDER BY d.ID_MOD, dv.N;',
            'DELETE FROM modelo_dv WHERE ID_MOD IN (SELECT ID FROM ben_modelo WHERE SOMA IS NOT NULL);',
            'INSERT INTO modelo_dv (ID_MOD, DV_I, DV_F, ND, RM, RD, RD_TIPO, ID_HSM, QTD_DIA, AQ, QUAL_ESP, COMPLEMENTO, NOME)',
            '  SELECT * FROM dv_rm;',
            'DROP TABLE dv_rm;',
            'DROP TABLE ben_modelo;', '']
    return out


def busca(nome):
    import unicodedata
    t = unicodedata.normalize('NFKD', nome.lower())
    return ''.join(c for c in t if not unicodedata.combining(c))


# Domains: the granted power of each (benefits, action, time, provokes, max, automation).
# The element words of "<NC>"/"<CD>" are the descriptors and schools the spell rows carry.
D = {}


def dom(i, nome, ben, aut, acao=None, tempo=None, oport=None, mx=None):
    if ben and '<BC>' in ben and acao is None:
        acao, tempo, oport = TALENTOS_CONDICIONAIS, tempo or 'Livre', oport or '0'
    D[i] = (nome, ben, aut, acao, tempo, oport, mx)


EXPULSAO_DOMINIO = '<BC>|<DIA>3+BCAR|[D-1]|'
dom(1, 'Ar', EXPULSAO_DOMINIO, 2, EXPULSAR, 'Padrão', '0')
dom(2, 'Animal', '<BF>|<PRC>18[CLA]|', 1)
dom(3, 'Artifício', '<BF>|<PRC>38[4]|@<BF>|<NC>1|<ELE>Criação|', 0)
dom(4, 'Caos', '<BF>|<NC>1|<ELE>Caos|', 0)
dom(5, 'Encanto', '<BC>|<CAR>4|<ALV>0|[D-1]|', 0)
dom(6, 'Comunidade', '<BF>|<BTP>6|<PRC>25[2]|', 1)
dom(7, 'Criação', '<BF>|<NC>2|<ELE>Criação|', 0)
dom(8, 'Trevas', '<BF>|<TAL>224[]|', 0)
dom(9, 'Morte', '<BC>|[D-1]|', 2, HABILIDADES_CLASSE, 'Padrão', '0')
dom(10, 'Destruição', '<BC>|<AC>4|<DN>NV|<TPA>ALL|<ALV>0|[D-1]|', 0, DESTRUIR, 'Nenhuma', '0')
dom(11, 'Terra', EXPULSAO_DOMINIO, 2, EXPULSAR, 'Padrão', '0')
dom(12, 'Mal', '<BF>|<NC>1|<ELE>Mal|', 0)
dom(13, 'Fogo', EXPULSAO_DOMINIO, 2, EXPULSAR, 'Padrão', '0')
dom(14, 'Glória', '<BF>|<AÇA>22[2]|', 1)
dom(15, 'Bem', '<BF>|<NC>1|<ELE>Bem|', 0)
dom(16, 'Cura', '<BF>|<NC>1|<ELE>Cura|', 0)
dom(17, 'Conhecimento', '<BF>|<PRC>17[CLA]|@<BF>|<NC>1|<ELE>Adivinhação|', 0)
dom(18, 'Ordem', '<BF>|<NC>1|<ELE>Ordem|', 0)
dom(19, 'Libertação', '<BC>|<BTP>9|<FORT>2|<REF>2|<VON>2|<ALV>0|', 0)
dom(20, 'Loucura', None, 2)
dom(21, 'Magia', None, 2)
dom(22, 'Mente', '<BF>|<PRC>7[2],25[2],45[2]|', 1)
dom(23, 'Nobreza', '<BC>|<BTP>9|<AC>2|<DN>2|<FORT>2|<REF>2|<VON>2|<PRCATR>ALL[2]|<TPA>ALL|<ALV>0|[D-1]|', 1,
    MUSICA, 'Padrão', '0')
dom(24, 'Plantas', '<BF>|<PRC>18[CLA]|', 1)
dom(25, 'Proteção', '<BC>|<BTP>12|<FORT>NV|<REF>NV|<VON>NV|<ALV>0|[D-1]|', 0, HABILIDADES_CLASSE, 'Padrão', '0')
dom(26, 'Repouso', '<BC>|[D-1]|', 2, HABILIDADES_CLASSE, 'Padrão', '0')
dom(27, 'Runa', '<BF>|<TAL>297[]|', 0)
dom(28, 'Escamosos', EXPULSAO_DOMINIO, 2, EXPULSAR, 'Padrão', '0')
dom(29, 'Força', '<BC>|<BTP>26|<FOR>NV|<ALV>0|[D-1]|', 0)
dom(30, 'Sol', '<BC>|[D-1]|', 2, EXPULSAR, 'Padrão', '0')
dom(31, 'Viagem', '<BF>|<PRC>46[CLA]|', 1)
dom(32, 'Enganação', '<BF>|<PRC>7[CLA],26[CLA],29[CLA]|', 0)
dom(33, 'Guerra', '<BF>|<TAL>319[]|', 1)
dom(34, 'Água', EXPULSAO_DOMINIO, 2, EXPULSAR, 'Padrão', '0')
dom(35, 'Clima', '<BF>|<PRC>46[CLA]|', 0)
dom(83, 'Sorte', '<BC>|[D-1]|', 2)
dom(96, 'Fortuna', '<BC>|[D-1]|', 2)
dom(124, 'Corrompida', None, 2)


def dominios_sql():
    out = ['-- Granted powers of the domains: benefits, action data and automation.',
           '-- Written by tools/regras/beneficios.py; a domain id that no longer holds the named',
           '-- domain stops the build.',
           '',
           'CREATE TEMP TABLE ben_dominio (',
           '  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1),',
           '  BENEFICIOS TEXT, AUTOMACAO INTEGER, ID_ACAO INTEGER, TEMPO TEXT, OPORTUNIDADE TEXT, MAX TEXT);']
    for i in sorted(D):
        nome, ben, aut, acao, tempo, oport, mx = D[i]
        out.append(f'INSERT INTO ben_dominio VALUES ({i},{q(nome)},'
                   f'(SELECT count(*) FROM dominio WHERE ID = {i} AND DOMINIO = {q(nome)}),'
                   f'{q(ben)},{aut},{q(acao)},{q(tempo)},{q(oport)},{q(mx)});')
    out += ['UPDATE dominio SET',
            '  BENEFICIOS = (SELECT BENEFICIOS FROM ben_dominio b WHERE b.ID = dominio.ID),',
            '  AUTOMACAO = (SELECT AUTOMACAO FROM ben_dominio b WHERE b.ID = dominio.ID),',
            '  ID_ACAO = (SELECT ID_ACAO FROM ben_dominio b WHERE b.ID = dominio.ID),',
            '  TEMPO = (SELECT TEMPO FROM ben_dominio b WHERE b.ID = dominio.ID),',
            '  OPORTUNIDADE = (SELECT OPORTUNIDADE FROM ben_dominio b WHERE b.ID = dominio.ID),',
            '  MAX = (SELECT MAX FROM ben_dominio b WHERE b.ID = dominio.ID)',
            ' WHERE ID IN (SELECT ID FROM ben_dominio);',
            'DROP TABLE ben_dominio;', '']
    return out


def main():
    with open(os.path.join(ROWS, '90-beneficios-talentos.sql'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(talentos_sql()) + '\n')
    with open(os.path.join(ROWS, '91-beneficios-racas.sql'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(racas_sql()) + '\n')
    with open(os.path.join(ROWS, '92-beneficios-dominios.sql'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(dominios_sql()) + '\n')


if __name__ == '__main__':
    main()
