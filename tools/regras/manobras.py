#!/usr/bin/env python3
"""Writes the martial manoeuvres and stances of our own rules:

    data/rows/97-manobras.sql   for each martial discipline three manoeuvres of levels 1 to 3
                                and a stance of level 1 (magias, FILTRO "Manobra"), their
                                levels in the lists of the three martial classes whose
                                disciplines hold them, and the class feature "Postura Marcial"

    python3 tools/regras/manobras.py

The rows are written from the table below; names, classes and disciplines are found by name
and the build stops (CHECK of the temporary tables) when one is missing.
"""

import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comum import lit as _lit  # noqa: E402


def lit(v):
    return _lit(v, vazio_nulo=True)


ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(ROOT, 'data', 'rows', '97-manobras.sql')

# The disciplines each martial class initiates from.
CLASSES = {426: ('Cruzado', [12, 13, 14]),
           427: ('Lâmina de Guerra', [11, 12, 13, 15, 17]),
           428: ('Sábio da Espada', [13, 15, 16, 17, 18, 19])}
DISCIPLINES = {11: 'Coração de Ferro', 12: 'Corvo Branco', 13: 'Dragão de Pedra', 14: 'Espírito Devotado',
               15: 'Garra de Tigre', 16: 'Mão Sombria', 17: 'Mente Diamantina', 18: 'Sol Poente',
               19: 'Vento Desértico'}

CC = 'Corpo a corpo'
# discipline, level, name, kind, initiation, range, (area, fixed, num, niv),
# (duration, fixed, num, niv, max), save, effect, description, benefits, automation
M = [
    # Coração de Ferro: precisão e domínio da arma.
    (11, 1, 'Corte Firme', 'Golpe', '1 Ação', CC, ('Uma criatura',), ('Inst',), '', '',
     'Um golpe medido, sem desperdício de força: faça um ataque corpo a corpo; se acertar, causa 2d6 pontos de dano adicionais.', None, 2),
    (11, 2, 'Aparar de Ferro', 'Contra-ataque', '1 Ação Imediata', CC, ('Um ataque corpo a corpo contra você',), ('Inst',), '', '',
     'Quando um ataque corpo a corpo o atingiria, faça um teste de ataque oposto ao do atacante; se o seu resultado for maior, o ataque é desviado e não causa dano.', None, 2),
    (11, 3, 'Vontade de Aço', 'Impulso', '1 Ação Rápida', 'Pessoal', ('Você',), ('Rod 1',), '', '',
     'A concentração do guerreiro afia cada movimento: até o fim do turno, recebe +4 de bônus de competência nos ataques corpo a corpo.',
     '<BC>|<BTP>6|<AC>4|<ALV>0|', 0),
    (11, 1, 'Guarda do Coração de Ferro', 'Postura', '1 Ação Rápida', 'Pessoal', ('Você',), ('Perm',), '', '',
     'A arma permanece sempre entre você e o inimigo: enquanto mantiver esta postura, recebe +1 de bônus de esquiva na CA.',
     '<BC>|<BTP>20|<CA>1|<ALV>0|', 0),
    # Corvo Branco: tática e comando.
    (12, 1, 'Grito de Comando', 'Impulso', '1 Ação Rápida', '9 m', ('Aliados a até 9 m que possam ouvi-lo',), ('Rod $', '', '1', '1', 3), '', '',
     'Uma ordem breve coordena o grupo: os aliados recebem +1 de bônus de moral nos ataques por uma rodada a cada nível de iniciador (máximo 3).',
     '<BC>|<BTP>9|<AC>1|<ALV>1|', 0),
    (12, 2, 'Bico do Corvo', 'Golpe', '1 Ação', CC, ('Uma criatura',), ('Inst',), '', '',
     'Um ataque que abre a guarda do inimigo: se acertar, um aliado adjacente ao alvo pode fazer um ataque corpo a corpo imediato contra ele.', None, 2),
    (12, 3, 'Asas Protetoras', 'Contra-ataque', '1 Ação Imediata', CC, ('Um aliado adjacente',), ('Rod 1',), '', '',
     'Você interpõe a sua arma diante do golpe destinado a um companheiro: o aliado recebe +4 de bônus de intuição na CA contra esse ataque.',
     '<BC>|<BTP>8|<CA>4|<ALV>1|', 0),
    (12, 1, 'Voo em Formação', 'Postura', '1 Ação Rápida', '3 m', ('Aliados a até 3 m',), ('Perm',), '', '',
     'O grupo luta como uma só ave: enquanto mantiver esta postura, os aliados a até 3 m recebem +1 de bônus de moral nos ataques.',
     '<BC>|<BTP>9|<AC>1|<ALV>1|', 1),
    # Dragão de Pedra: força e firmeza da terra.
    (13, 1, 'Punho da Montanha', 'Golpe', '1 Ação', CC, ('Uma criatura ou objeto',), ('Inst',), '', '',
     'Um golpe pesado como a rocha que cai: faça um ataque corpo a corpo; se acertar, causa 2d6 pontos de dano adicionais e ignora a redução de dano do alvo.', None, 2),
    (13, 2, 'Raízes de Granito', 'Impulso', '1 Ação Rápida', 'Pessoal', ('Você',), ('Rod 1',), '', '',
     'Você finca os pés no chão: até o início do próximo turno, recebe +2 de bônus de competência nos testes de Fortitude.',
     '<BC>|<BTP>6|<FORT>2|<ALV>0|', 0),
    (13, 3, 'Tremor de Pedra', 'Golpe', '1 Ação', CC, ('Criaturas num raio de 3 m de você',), ('Inst',), 'Ref', 'Anula',
     'Você golpeia o chão com a arma e a terra estremece: cada criatura no raio que estiver em contato com o solo faz um teste de Reflexos (CD 13 + modificador de Força) ou fica caída.', None, 2),
    (13, 1, 'Pés de Pedra', 'Postura', '1 Ação Rápida', 'Pessoal', ('Você',), ('Perm',), '', '',
     'A pele endurece como pedra enquanto você não sair do lugar: recebe +1 de bônus na armadura natural. Mover-se mais de 1,5 m encerra a postura.',
     '<BC>|<BTP>43|<CA>1|<ALV>0|', 1),
    # Espírito Devotado: fé e proteção.
    (14, 1, 'Golpe Justo', 'Golpe', '1 Ação', CC, ('Uma criatura',), ('Inst',), '', '',
     'A sua devoção guia a arma: se o ataque acertar, um aliado a até 3 m recupera 2d6 pontos de vida.', None, 2),
    (14, 2, 'Amparo da Fé', 'Contra-ataque', '1 Ação Imediata', 'Pessoal', ('Você',), ('Rod 1',), '', '',
     'Quando precisar de um teste de resistência, a fé o sustenta: recebe +4 de bônus de resistência nesse teste.',
     '<BC>|<BTP>12|<FORT>4|<REF>4|<VON>4|<ALV>0|', 0),
    (14, 3, 'Chama Votiva', 'Impulso', '1 Ação Rápida', 'Pessoal', ('Você',), ('Rod 1',), '', '',
     'A arma brilha com a luz da sua causa: até o fim do turno, os seus ataques corpo a corpo causam 2 pontos de dano sagrado adicionais.',
     '<BC>|<BTP>13|<DN>2|<ALV>0|', 0),
    (14, 1, 'Vigília Sagrada', 'Postura', '1 Ação Rápida', 'Pessoal', ('Você',), ('Perm',), '', '',
     'Você permanece atento como um guardião de templo: enquanto mantiver esta postura, recebe +1 de bônus sagrado em todos os testes de resistência.',
     '<BC>|<BTP>13|<FORT>1|<REF>1|<VON>1|<ALV>0|', 0),
    # Garra de Tigre: ferocidade e saltos.
    (15, 1, 'Salto do Tigre', 'Golpe', '1 Ação', CC, ('Uma criatura',), ('Inst',), '', '',
     'Faça um teste de Saltar e um ataque corpo a corpo ao fim do salto; se o teste alcançar CD 20, o ataque causa 1d6 pontos de dano adicionais.', None, 2),
    (15, 2, 'Fúria Selvagem', 'Impulso', '1 Ação Rápida', 'Pessoal', ('Você',), ('Rod 1',), '', '',
     'Um rugido e os golpes ganham peso: até o fim do turno, os seus ataques corpo a corpo causam +2 de dano.',
     '<BC>|<BTP>6|<DN>2|<ALV>0|', 0),
    (15, 3, 'Dilacerar', 'Golpe', 'Rodada', CC, ('Uma criatura',), ('Inst',), '', '',
     'Com uma arma em cada mão, você ataca duas vezes o mesmo alvo; se os dois ataques acertarem, o alvo sofre 2d6 pontos de dano adicionais.', None, 2),
    (15, 1, 'Espreita do Predador', 'Postura', '1 Ação Rápida', 'Pessoal', ('Você',), ('Perm',), '', '',
     'Agachado como um felino, você está pronto para saltar: recebe +4 de bônus de competência nos testes de Saltar.',
     '<BC>|<BTP>6|<PRC>44[4]|<ALV>0|', 0),
    # Mão Sombria: furtividade e sombras.
    (16, 1, 'Lâmina Velada', 'Golpe', '1 Ação', CC, ('Uma criatura',), ('Inst',), '', '',
     'A arma some nas sombras antes de atingir: o alvo fica desprevenido contra este ataque.', None, 2),
    (16, 2, 'Passo Sombrio', 'Impulso', '1 Ação Rápida', 'Pessoal', ('Você, até $ m',), ('Inst',), '', '',
     'Você entra numa sombra e sai de outra: teleporta-se até 3 m por nível de iniciador para um ponto em penumbra que possa ver.', None, 2),
    (16, 3, 'Toque Sombrio', 'Golpe', '1 Ação', 'Toque', ('Uma criatura viva',), ('Inst',), 'Fort', 'Anula',
     'Um ataque de toque corpo a corpo que drena o vigor: o alvo sofre 1d4 pontos de dano temporário de Força, a menos que passe num teste de Fortitude (CD 13 + modificador de Sabedoria).', None, 2),
    (16, 1, 'Manto de Penumbra', 'Postura', '1 Ação Rápida', 'Pessoal', ('Você',), ('Perm',), '', '',
     'As sombras se prendem ao seu corpo: enquanto mantiver esta postura, recebe +4 de bônus de circunstância nos testes de Esconder-se.',
     '<BC>|<BTP>25|<PRC>29[4]|<ALV>0|', 0),
    # Mente Diamantina: foco e rapidez de pensamento.
    (17, 1, 'Reflexo Cristalino', 'Contra-ataque', '1 Ação Imediata', 'Pessoal', ('Você',), ('Inst',), '', '',
     'Quando precisar de um teste de Reflexos, faça em seu lugar um teste de Concentração e use o resultado.', None, 2),
    (17, 2, 'Pensamento Cortante', 'Golpe', '1 Ação', CC, ('Uma criatura',), ('Inst',), 'Von', 'Anula',
     'Um golpe preciso no instante em que o inimigo hesita: se acertar, o alvo fica atordoado por 1 rodada, a menos que passe num teste de Vontade (CD 12 + modificador de Sabedoria).', None, 2),
    (17, 3, 'Foco Claro', 'Impulso', '1 Ação Rápida', 'Pessoal', ('Você',), ('Rod 1',), '', '',
     'O tempo parece correr devagar: até o fim do turno, recebe +4 de bônus de intuição na iniciativa e nos testes de Reflexos.',
     '<BC>|<BTP>8|<INI>4|@<BC>|<BTP>8|<REF>4|<ALV>0|', 1),
    (17, 1, 'Mente Serena', 'Postura', '1 Ação Rápida', 'Pessoal', ('Você',), ('Perm',), '', '',
     'Nenhum pensamento alheio perturba a sua calma: enquanto mantiver esta postura, recebe +2 de bônus de intuição nos testes de Vontade.',
     '<BC>|<BTP>8|<VON>2|<ALV>0|', 0),
    # Sol Poente: usar a força do inimigo contra ele.
    (18, 1, 'Desviar Investida', 'Contra-ataque', '1 Ação Imediata', CC, ('Uma criatura que o ataque em investida',), ('Inst',), '', '',
     'Faça um teste de Equilíbrio oposto ao ataque do inimigo em investida; se vencer, o ataque erra e o inimigo continua 1,5 m além de você.', None, 2),
    (18, 2, 'Arremesso do Crepúsculo', 'Golpe', '1 Ação', CC, ('Uma criatura até uma categoria de tamanho maior',), ('Inst',), 'Ref', 'Anula',
     'Você segura o inimigo e usa o próprio peso dele: se acertar um ataque de toque, o alvo é arremessado 3 m e fica caído, a menos que passe num teste de Reflexos (CD 12 + modificador de Sabedoria).', None, 2),
    (18, 3, 'Equilíbrio do Ocaso', 'Impulso', '1 Ação Rápida', 'Pessoal', ('Você',), ('Rod 1',), '', '',
     'O seu corpo gira para longe dos golpes: até o início do próximo turno, recebe +2 de bônus de esquiva na CA.',
     '<BC>|<BTP>20|<CA>2|<ALV>0|', 0),
    (18, 1, 'Raiz do Entardecer', 'Postura', '1 Ação Rápida', 'Pessoal', ('Você',), ('Perm',), '', '',
     'Você se move pouco e responde a cada empurrão: enquanto mantiver esta postura, recebe +1 de bônus de competência nos testes de Reflexos.',
     '<BC>|<BTP>6|<REF>1|<ALV>0|', 0),
    # Vento Desértico: velocidade e fogo.
    (19, 1, 'Lâmina Ardente', 'Golpe', '1 Ação', CC, ('Uma criatura',), ('Inst',), '', '',
     'A arma se envolve em chamas por um instante: se o ataque acertar, causa 1d6 pontos de dano de fogo adicionais.', None, 2),
    (19, 2, 'Passo Veloz', 'Impulso', '1 Ação Rápida', 'Pessoal', ('Você',), ('Rod 1',), '', '',
     'Você se move como o vento entre as dunas: até o início do próximo turno, recebe +2 de bônus de competência nos testes de Reflexos.',
     '<BC>|<BTP>6|<REF>2|<ALV>0|', 0),
    (19, 3, 'Leque de Chamas', 'Golpe', '1 Ação', '4,5 m', ('Cone de 4,5 m',), ('Inst',), 'Ref', 'Reduz',
     'Um giro da arma espalha fogo à sua frente: as criaturas no cone sofrem 2d6 pontos de dano de fogo; um teste de Reflexos (CD 13 + modificador de Sabedoria) reduz o dano à metade.', None, 2),
    (19, 1, 'Aura do Deserto', 'Postura', '1 Ação Rápida', 'Pessoal', ('Você',), ('Perm',), '', '',
     'O ar ao seu redor arde como o meio-dia no deserto: enquanto mantiver esta postura, os seus ataques corpo a corpo causam +1 de dano.',
     '<BC>|<BTP>6|<DN>1|<ALV>0|', 1),
]


def main():
    out = []
    w = out.append
    w('-- Martial manoeuvres and stances of our own rules. Written by tools/regras/manobras.py:')
    w('-- change the table there and run it again.')
    w('--')
    w('-- Disciplines and classes are named with their ids; a renamed or moved row stops the build')
    w('-- through the CHECK of the temporary tables.')
    w('')
    w('CREATE TEMP TABLE manobra_guarda (TABELA TEXT, ID INTEGER, NOME TEXT, ACHOU INTEGER CHECK (ACHOU = 1));')
    for i, n in DISCIPLINES.items():
        w(f"INSERT INTO manobra_guarda VALUES ('escola',{i},{lit(n)},(SELECT count(*) FROM escola WHERE ID = {i} AND ESCOLA = {lit(n)}));")
    for i, (n, _) in CLASSES.items():
        w(f"INSERT INTO manobra_guarda VALUES ('classe',{i},{lit(n)},(SELECT count(*) FROM classe WHERE ID = {i} AND CLASSE = {lit(n)}));")
    w('INSERT INTO manobra_guarda VALUES (\'acoes\',47,\'Poderes Marciais\',(SELECT count(*) FROM acoes WHERE ID = 47 AND ACAO = \'Poderes Marciais\'));')
    w('-- No name may be taken already: the pages look manoeuvres up by name.')
    names = [m[2] for m in M]
    assert len(names) == len(set(names))
    w('INSERT INTO manobra_guarda SELECT \'magias\', NULL, MAGIA, 1 - count(*) FROM magias WHERE MAGIA IN ('
      + ','.join(lit(n) for n in names) + ') GROUP BY MAGIA;')
    w('DROP TABLE manobra_guarda;')
    w('')
    cols = ('MAGIA,BUSCA,FILTRO,ID_ESC,ELEMENTO_TIPO,FORMULACAO,ALCANCE,AEA_DESC,AEA_FIXO,AEA_NUM,AEA_NIV,'
            'DUR_DESC,DUR_FIXO,DUR_NUM,DUR_NIV,DUR_MAX,TESTE,EFEITO,RESUMO,DESCRICAO,BENEFICIOS,AUTOMACAO,ID_FON,NIVEL')
    w(f'INSERT INTO magias ({cols}) VALUES')
    vals = []
    for (esc, nivel, nome, tipo, form, alc, aea, dur, teste, efeito, desc, ben, auto) in M:
        aea = tuple(aea) + ('',) * (4 - len(aea))
        dur = tuple(dur) + ('',) * (5 - len(dur))
        resumo = desc.split(':')[0].split('.')[0]
        vals.append('(' + ','.join([lit(nome), lit(nome.lower()), "'Manobra'", str(esc), lit(tipo), lit(form), lit(alc),
                                    lit(aea[0]), lit(aea[1]), lit(aea[2] or ('3' if '$' in aea[0] else '')),
                                    lit(aea[3] or ('1' if '$' in aea[0] else '')),
                                    lit(dur[0]), lit(dur[1]), lit(dur[2]), lit(dur[3]), lit(dur[4] or None),
                                    lit(teste), lit(efeito), lit(resumo), lit(desc), lit(ben), lit(str(auto)), '3',
                                    str(nivel)]) + ')')
    w(',\n'.join(vals) + ';')
    w('')
    w('-- Each manoeuvre is on the list of every martial class whose disciplines hold it, at its level.')
    w('INSERT INTO magias_cla (ID_MAG, ID_CLA, NIVEL) VALUES')
    vals = []
    for (esc, nivel, nome, *_rest) in M:
        for cid, (_, discs) in CLASSES.items():
            if esc in discs:
                vals.append(f"((SELECT ID FROM magias WHERE MAGIA = {lit(nome)} AND FILTRO = 'Manobra'),{cid},{nivel})")
    w(',\n'.join(vals) + ';')
    w('')
    w('-- The class feature that lets the three classes take up a stance they know.')
    w("INSERT INTO talento (TALENTO, BUSCA, TIPO, TP, BENEFICIOS, DESCRICAO, RESUMO, ID_FON, ID_ACAO, TEMPO, OPORTUNIDADE, AUTOMACAO)")
    w("VALUES ('Postura Marcial', 'postura marcial', 'Classe', 'CLA', '<BC>|<MTT>Postura|',")
    w("        'Com uma ação rápida, você assume uma das posturas marciais que conhece, das suas disciplinas e de nível até a metade do seu nível de iniciador (arredondado para cima). A postura dura até você escolher outra ou ficar indefeso.',")
    w("        'Assume uma postura marcial conhecida.', 3, 47, 'Rápida', '0', 0);")
    w('INSERT INTO classe_niv_tal (ID_CLA, NIVEL, ID_TAL)')
    w("SELECT c.ID, 1, (SELECT ID FROM talento WHERE TALENTO = 'Postura Marcial' AND TIPO = 'Classe') FROM classe c WHERE c.ID IN (426, 427, 428);")
    open(OUT, 'w', encoding='utf-8').write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
