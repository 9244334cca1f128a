-- Creature templates the program offers or treats by id (second block: 56-61, 63, 72, 81-85,
-- 92, 101, 103, 106, 119, 120, 122, 124, 125).
--
-- None of these came with the import, so every row is written here. The template lists and
-- the hit-point rules decide what each id must be:
--   56            maximum hit points on every hit die: the divine being of rank 0;
--   57-60         Intelligence 4 or more: the four half-elementals (air, earth, fire, water);
--   61            no score above 18 (and, for an ally, 2 hit dice): the lesser simulacrum;
--   63            6 class levels or more: the sepulchral knight;
--   72, 81-85,    Charisma 6 or more: the revenant; five supernatural bloodlines;
--   106           the seer;
--   92, 101, 125  a template hit die that replaces a smaller class die: the self-willed
--                 undead (d12), the half-golem (d10), the chimeric creature (d10);
--   103           only over a zombie or a skeleton: the burning carcass;
--   119, 120      an arcane class: the rune-marked and the shadow-bound caster;
--   122           Intelligence 3 or less: the primordial beast;
--   124           not for psionic creatures: the phrenic creature of the open psionic rules.
-- No name holds "Lich", "Zumbi" or "Esqueleto": the lists test the first template's name for
-- those words.
-- Child rows use their own id blocks (1001+ in modelo_dv and modelo_tm, 9201+ in especiais),
-- so rows appended by other files cannot collide with them.

INSERT INTO modelo (ID, MODELO, BUSCA, MONSTRO, TIPO_APLICA, TIPO, SUBTIPO, DV, QTD_DV,
                    FORCA, FOR_MOD, DESTREZA, DES_MOD, CONSTITUICAO, CON_MOD,
                    INTELIGENCIA, INT_MOD, SABEDORIA, SAB_MOD, CARISMA, CAR_MOD,
                    DESL_NADO, DESL_VOO, TIPO_VOO, TENDENCIAF, TENDENCIA1, TENDENCIA2,
                    AJUSTENIVEL, ND, RD, RD_TIPO, FORTITUDE, REFLEXOS, VONTADE, CA_MATURAL,
                    BENEFICIOS, DESCRICAO, ID_FON, TP)
VALUES
(56, 'Quase-Divindade', 'quase-divindade', NULL, ',1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,',
 NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 4, 2, 10, '/épica', NULL, NULL, NULL, NULL, NULL,
 'Ser de posto divino 0, como um herói elevado pelos deuses ou o filho mortal de uma '
 || 'divindade. Recebe o máximo de pontos de vida em cada Dado de Vida, em todos os níveis, '
 || 'é imortal (não envelhece nem morre de causas naturais, mas pode ser morto) e tem redução '
 || 'de dano 10/épica. Ainda não concede magias aos fiéis nem tem poderes divinos.', 3, 3),

(57, 'Meio-Elemental do Ar', 'meio-elemental do ar', '% Meio-Elemental do Ar',
 ',1,2,3,5,8,9,10,11,12,15,', 'Extra-Planar', 'Nativo, Aumentado, Ar', NULL, NULL,
 NULL, NULL, 4, 'S', NULL, NULL, 2, 'S', NULL, NULL, 2, 'S',
 NULL, 'MOV*2', 'Perfeita', NULL, NULL, NULL, 3, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Descendente de um elemental do ar e de uma criatura viva e corpórea com Inteligência 4 ou '
 || 'mais, que não seja elemental nem extra-planar. Des +4, Int +2, Car +2, voo com o dobro do '
 || 'deslocamento terrestre (manobrabilidade perfeita), visão no escuro 18 m, imunidade a '
 || 'veneno, sono, paralisia e atordoamento, resistência 10 a eletricidade e rajada de vento '
 || '1/dia.', 3, 3),
(58, 'Meio-Elemental da Terra', 'meio-elemental da terra', '% Meio-Elemental da Terra',
 ',1,2,3,5,8,9,10,11,12,15,', 'Extra-Planar', 'Nativo, Aumentado, Terra', NULL, NULL,
 4, 'S', -2, 'S', 2, 'S', NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 3, 1, NULL, NULL, NULL, NULL, NULL, 2, NULL,
 'Descendente de um elemental da terra e de uma criatura viva e corpórea com Inteligência 4 '
 || 'ou mais, que não seja elemental nem extra-planar. For +4, Des -2, Con +2, +2 de armadura '
 || 'natural, visão no escuro 18 m, sentido sísmico 9 m, imunidade a veneno, sono, paralisia e '
 || 'atordoamento, resistência 10 a ácido e amolecer terra e pedra 1/dia.', 3, 3),
(59, 'Meio-Elemental do Fogo', 'meio-elemental do fogo', '% Meio-Elemental do Fogo',
 ',1,2,3,5,8,9,10,11,12,15,', 'Extra-Planar', 'Nativo, Aumentado, Fogo', NULL, NULL,
 NULL, NULL, 2, 'S', 2, 'S', NULL, NULL, NULL, NULL, 2, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 3, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Descendente de um elemental do fogo e de uma criatura viva e corpórea com Inteligência 4 '
 || 'ou mais, que não seja elemental nem extra-planar. Des +2, Con +2, Car +2, visão no escuro '
 || '18 m, imunidade a fogo, veneno, sono, paralisia e atordoamento, vulnerabilidade a frio, '
 || 'ataques naturais que causam +1d6 de fogo e mãos flamejantes 1/dia.', 3, 3),
(60, 'Meio-Elemental da Água', 'meio-elemental da agua', '% Meio-Elemental da Água',
 ',1,2,3,5,8,9,10,11,12,15,', 'Extra-Planar', 'Nativo, Aumentado, Água', NULL, NULL,
 2, 'S', NULL, NULL, 4, 'S', NULL, NULL, NULL, NULL, NULL, NULL,
 '9', NULL, NULL, NULL, NULL, NULL, 3, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Descendente de um elemental da água e de uma criatura viva e corpórea com Inteligência 4 '
 || 'ou mais, que não seja elemental nem extra-planar. For +2, Con +4, natação 9 m, respira '
 || 'na água, visão no escuro 18 m, imunidade a veneno, sono, paralisia e atordoamento, '
 || 'resistência 10 a frio e névoa obscurecente 1/dia.', 3, 3),

(61, 'Simulacro Menor', 'simulacro menor', 'Simulacro de %',
 ',1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,', NULL, NULL, NULL, 2,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Cópia mágica e imperfeita de uma criatura, moldada em neve e sombra. Tem no máximo 2 '
 || 'Dados de Vida e nenhum valor de habilidade acima de 18; não ganha níveis nem experiência, '
 || 'obedece a quem a criou e desfaz-se em neve quando chega a 0 pontos de vida. Reduza o '
 || 'nível de desafio conforme os dados de vida perdidos.', 3, 2),

(63, 'Cavaleiro Sepulcral', 'cavaleiro sepulcral', NULL, ',10,11,',
 'Morto-Vivo', 'Aumentado', 'd12', NULL,
 4, 'S', NULL, NULL, NULL, 'N', NULL, NULL, 2, 'S', 4, 'S',
 NULL, NULL, NULL, 'Sempre', NULL, 'Mau', 3, 2, 10, '/mágica', 6, 6, 12, 5, NULL,
 'Guerreiro que traiu seus juramentos e se ergueu da tumba para continuar servindo ao mal. '
 || 'Só um humanoide com 6 níveis de classe ou mais pode tornar-se um cavaleiro sepulcral. '
 || 'Os Dados de Vida passam a d12 e a Constituição se perde; For +4, Sab +2, Car +4, +5 de '
 || 'armadura natural, redução de dano 10/mágica, aura de desespero (Vontade anula), toque '
 || 'sepulcral de 1d8 de energia negativa e resistência à expulsão +4. Sempre mau.', 3, 3),

(72, 'Retornado', 'retornado', '% Retornado', ',9,10,11,',
 'Morto-Vivo', 'Aumentado', 'd12', NULL,
 2, 'S', 2, 'S', NULL, 'N', NULL, NULL, 2, 'S', 4, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 2, 1, 5, '/cortante', 6, 6, 12, 2, NULL,
 'Morto que volta do túmulo movido pela sede de vingança contra quem o matou. Só uma '
 || 'vontade forte retorna assim: exige Carisma 6 ou mais. Os Dados de Vida passam a d12 e a '
 || 'Constituição se perde; For +2, Des +2, Sab +2, Car +4, +2 de armadura natural, redução de '
 || 'dano 5/cortante, cura acelerada 3, sente sempre a direção do seu algoz e paralisa-o de '
 || 'medo com o olhar (Vontade anula). Descansa quando a vingança se cumpre.', 3, 3),

(81, 'Linhagem Celestial', 'linhagem celestial', NULL, ',1,3,8,9,10,11,',
 NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, 'S', 2, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Criatura com um traço distante de sangue celestial, que se manifesta pela força da '
 || 'personalidade: exige Carisma 6 ou mais. Sab +2, Car +2, visão no escuro 18 m, '
 || 'resistência 5 a ácido, frio e eletricidade e luz do dia 1/dia.', 3, 3),
(82, 'Linhagem Infernal', 'linhagem infernal', NULL, ',1,3,8,9,10,11,',
 NULL, NULL, NULL, NULL,
 NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL, NULL, NULL, 2, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Criatura com um traço distante de sangue infernal, que se manifesta pela força da '
 || 'personalidade: exige Carisma 6 ou mais. Des +2, Car +2, visão no escuro 18 m, '
 || 'resistência 5 a fogo, frio e eletricidade e escuridão 1/dia.', 3, 3),
(83, 'Linhagem Feérica', 'linhagem feerica', NULL, ',1,3,8,9,10,11,',
 NULL, NULL, NULL, NULL,
 NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL, NULL, NULL, 2, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Criatura com um traço distante de sangue das fadas, que se manifesta pela força da '
 || 'personalidade: exige Carisma 6 ou mais. Des +2, Car +2, visão na penumbra, +2 nos testes '
 || 'de resistência contra encantamentos e enfeitiçar pessoa 1/dia (Vontade anula).', 3, 3),
(84, 'Linhagem Elemental', 'linhagem elemental', NULL, ',1,3,8,9,10,11,',
 NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL, 2, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Criatura com um traço distante de sangue elemental, que se manifesta pela força da '
 || 'personalidade: exige Carisma 6 ou mais. Con +2, Car +2, resistência 5 à energia do '
 || 'elemento ancestral (ácido, eletricidade, fogo ou frio) e toque elemental 3/dia (1d6 dessa '
 || 'energia).', 3, 3),
(85, 'Linhagem Aberrante', 'linhagem aberrante', NULL, ',1,3,8,9,10,11,',
 NULL, NULL, NULL, NULL,
 2, 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Criatura com um traço distante de sangue de aberração, que se manifesta pela força da '
 || 'personalidade: exige Carisma 6 ou mais. For +2, Car +2, visão no escuro 18 m, +2 nos '
 || 'testes de resistência contra efeitos de ação mental e membros alongados 3/dia (+1,5 m '
 || 'de alcance num ataque de toque).', 3, 3),

(92, 'Morto-Vivo Consciente', 'morto-vivo consciente', NULL, ',10,11,',
 'Morto-Vivo', 'Aumentado', 'd12', NULL,
 NULL, NULL, NULL, NULL, NULL, 'N', NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, 6, 6, 12, NULL, NULL,
 'Humanoide que, por um longo ritual de necromancia, trocou a vida por uma existência de '
 || 'morto-vivo sem perder a mente nem a vontade. Os Dados de Vida passam a d12 (o dado da '
 || 'classe fica quando for maior) e a Constituição se perde; recebe os traços de morto-vivo, '
 || 'visão no escuro 18 m e resistência à expulsão +2.', 3, 3),

(101, 'Meio-Golem', 'meio-golem', '% Meio-Golem', ',1,2,3,5,8,9,10,11,12,15,',
 'Constructo', 'Aumentado', 'd10', NULL,
 4, 'S', -2, 'S', NULL, 'N', NULL, NULL, NULL, NULL, -2, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 2, 1, 5, '/adamante', 6, 6, 6, 4, NULL,
 'Criatura viva e corpórea que teve partes do corpo trocadas por membros de golem. Passa a '
 || 'constructo: os Dados de Vida passam a d10 (o dado da classe fica quando for maior) e a '
 || 'Constituição se perde; For +4, Des -2, Car -2, +4 de armadura natural, redução de dano '
 || '5/adamante, os traços de constructo e um golpe pesado com o membro de golem.', 3, 3),

(103, 'Carcaça Flamejante', 'carcaca flamejante', '% Flamejante', ',14,',
 NULL, 'Fogo', NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Morto-vivo sem mente cujo corpo arde sem se consumir. Só se aplica a uma criatura que já '
 || 'recebeu o modelo Zumbi ou Esqueleto. Imunidade a fogo, vulnerabilidade a frio, emite '
 || 'luz como uma tocha e cada ataque natural causa +1d6 de fogo.', 3, 2),

(106, 'Vidente', 'vidente', NULL, ',1,3,5,7,8,9,10,11,',
 NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, 'S', 2, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL,
 '<BF>|<BTP>8|<INI>2|',
 'Criatura que recebeu o dom das visões. Suportá-las exige força de personalidade: Carisma '
 || '6 ou mais. Sab +2, Car +2, +2 de intuição na iniciativa e habilidades similares a magia: '
 || 'augúrio 1/dia; detectar pensamentos 1/dia a partir de 5 DV; vidência 1/dia a partir de '
 || '9 DV.', 3, 3),

(119, 'Marcado por Runas', 'marcado por runas', NULL, ',1,5,7,8,9,10,11,',
 NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL,
 '<BF>|<BTP>12|<FORT>1|<REF>1|<VON>1|',
 'Conjurador arcano que gravou runas de poder na própria pele: exige ao menos um nível numa '
 || 'classe de conjurador arcano. Int +2, +1 de resistência em todos os testes de '
 || 'resistência, guarda nas runas uma magia arcana de até 3º nível para lançá-la uma vez por '
 || 'dia e runa explosiva 1/dia (2d6, Reflexos reduz à metade).', 3, 3),
(120, 'Vinculado às Sombras', 'vinculado as sombras', NULL, ',1,5,7,8,9,10,11,',
 NULL, NULL, NULL, NULL,
 NULL, NULL, 2, 'S', -2, 'S', NULL, NULL, NULL, NULL, 2, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL,
 '<BF>|<BTP>11|<PRC>29[4],32[4]|',
 'Conjurador arcano que atou a alma ao plano das sombras: exige ao menos um nível numa '
 || 'classe de conjurador arcano. Des +2, Con -2, Car +2, +4 racial em Esconder-se e '
 || 'Furtividade, visão no escuro 18 m, camuflagem (20%) na penumbra ou na escuridão, passo '
 || 'sombrio 1/dia (porta dimensional entre áreas de sombra) e sensibilidade à luz.', 3, 3),

(122, 'Fera Primordial', 'fera primordial', '% Primordial', ',2,12,',
 NULL, NULL, NULL, NULL,
 4, 'S', NULL, NULL, 4, 'S', NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, 2, NULL,
 'Versão ancestral e selvagem de um animal ou inseto, sobrevivente de eras esquecidas. Só '
 || 'se aplica a criaturas sem inteligência racional (Inteligência 3 ou menos, ou nula). '
 || 'For +4, Con +4, +2 de armadura natural, faro e ferocidade (continua lutando com pontos '
 || 'de vida negativos até morrer).', 3, 2),

(124, 'Frênico', 'frenico', '% Frênico', ',1,2,3,5,6,7,8,9,10,11,14,15,',
 '<Variável>', 'Psiônico', NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 2, 'S', 2, 'S', 4, 'S',
 NULL, NULL, NULL, NULL, NULL, NULL, 2, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 'Criatura corpórea que despertou poderes da mente. Não se aplica a criaturas que já são '
 || 'psiônicas nem a criaturas sem mente. Um animal passa a ser besta mágica. Int +2, Sab +2, '
 || 'Car +4, psiônico natural (+1 ponto de poder), resistência a poderes igual a 10 + DV e '
 || 'habilidades similares a poderes conforme os Dados de Vida. Nível de desafio +1 (1 a 5 '
 || 'DV), +2 (6 a 10 DV) ou +3 (11 DV ou mais).', 1, 1),

(125, 'Criatura Quimérica', 'criatura quimerica', NULL, ',2,9,10,11,',
 'Besta Mágica', 'Aumentado', 'd10', NULL,
 2, 'S', 2, 'S', 2, 'S', NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 2, 1, NULL, NULL, 12, 12, 6, NULL,
 '<BF>|<BTP>11|<PRC>36[2],40[2]|',
 'Criatura fundida por magia com partes de feras: garras, presas e couraça. Passa a besta '
 || 'mágica: os Dados de Vida passam a d10 (o dado da classe fica quando for maior); For +2, '
 || 'Des +2, Con +2, armadura natural conforme o tamanho, duas garras e uma mordida, visão no '
 || 'escuro 18 m, faro e +2 racial em Observar e Ouvir.', 3, 3);

-- Challenge by hit dice. Every row of the creature's range counts and a row without a
-- challenge would undo the template's, so each row carries one.
-- Half-elementals: +1 up to 5 HD, +2 from 6 to 10, +3 from 11.
INSERT INTO modelo_dv (ID, ID_MOD, DV_I, DV_F, ND)
SELECT 1000 + 3 * (m.ID - 57) + f.K, m.ID, f.DV_I, f.DV_F, f.ND
FROM (SELECT 57 AS ID UNION ALL SELECT 58 UNION ALL SELECT 59 UNION ALL SELECT 60) m
CROSS JOIN (SELECT 1 AS K, 1 AS DV_I, 5 AS DV_F, 1 AS ND
            UNION ALL SELECT 2, 6, 10, 2
            UNION ALL SELECT 3, 11, 999, 3) f;

-- Phrenic creature: the same challenge steps and power resistance 10 + HD, one row per hit
-- die up to 40 and one for 41 and up.
WITH RECURSIVE dv(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM dv WHERE N < 41)
INSERT INTO modelo_dv (ID, ID_MOD, DV_I, DV_F, ND, RM)
SELECT 1100 + dv.N, 124, dv.N, CASE WHEN dv.N = 41 THEN 999 ELSE dv.N END,
       CASE WHEN dv.N <= 5 THEN 1 WHEN dv.N <= 10 THEN 2 ELSE 3 END,
       10 + dv.N
FROM dv;

-- Chimeric creature: natural armour by size.
INSERT INTO modelo_tm (ID, ID_MOD, TAMANHO, CA_MATURAL) VALUES
(1001, 125, 'Minúsculo', 1),
(1002, 125, 'Diminuto', 1),
(1003, 125, 'Miúdo', 1),
(1004, 125, 'Pequeno', 1),
(1005, 125, 'Médio', 2),
(1006, 125, 'Grande', 3),
(1007, 125, 'Enorme', 4),
(1008, 125, 'Imenso', 6),
(1009, 125, 'Colossal', 8);

-- Special attacks and qualities (AQ "A" attack, "Q" quality). The builder works the
-- difficulty out of TESTE and HAB_CD; a "Cura Acelerada" complement is the healing per round.
INSERT INTO especiais (ID, ID_MOD, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO)
SELECT 9200 + 2 * (m.ID - 57) + 1, m.ID, 'Q', 'Visão no Escuro', '18 m',
       NULL, NULL, NULL, NULL, NULL
FROM (SELECT 57 AS ID UNION ALL SELECT 58 UNION ALL SELECT 59 UNION ALL SELECT 60) m
UNION ALL
SELECT 9200 + 2 * (m.ID - 57) + 2, m.ID, 'Q', 'Imunidade a veneno, sono, paralisia e atordoamento',
       NULL, NULL, NULL, NULL, NULL, NULL
FROM (SELECT 57 AS ID UNION ALL SELECT 58 UNION ALL SELECT 59 UNION ALL SELECT 60) m;

INSERT INTO especiais (ID, ID_MOD, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO) VALUES
(9211, 56, 'Q', 'Pontos de Vida Máximos', 'em cada Dado de Vida', NULL, NULL, NULL, NULL, NULL),
(9212, 56, 'Q', 'Imortalidade', 'não envelhece', NULL, NULL, NULL, NULL, NULL),
(9213, 57, 'Q', 'Resistência a eletricidade', '10', NULL, NULL, NULL, NULL, NULL),
(9214, 57, 'A', 'Rajada de Vento', '1/dia', 'FORT', 'CAR', 'anula', NULL, NULL),
(9215, 58, 'Q', 'Resistência a ácido', '10', NULL, NULL, NULL, NULL, NULL),
(9216, 58, 'Q', 'Sentido Sísmico', '9 m', NULL, NULL, NULL, NULL, NULL),
(9217, 59, 'Q', 'Imunidade a fogo', NULL, NULL, NULL, NULL, NULL, NULL),
(9218, 59, 'Q', 'Vulnerabilidade a frio', NULL, NULL, NULL, NULL, NULL, NULL),
(9219, 59, 'A', 'Ataque Flamejante', 'de fogo em cada ataque natural', NULL, NULL, NULL, '1', 'd6'),
(9220, 60, 'Q', 'Resistência a frio', '10', NULL, NULL, NULL, NULL, NULL),
(9221, 60, 'Q', 'Respirar na Água', NULL, NULL, NULL, NULL, NULL, NULL),
(9222, 63, 'A', 'Aura de Desespero', 'raio de 3 m, abalado por 1 minuto', 'VON', 'CAR', 'anula', NULL, NULL),
(9223, 63, 'A', 'Toque Sepulcral', 'de energia negativa', NULL, NULL, NULL, '1', 'd8'),
(9224, 63, 'Q', 'Traços de Morto-Vivo', NULL, NULL, NULL, NULL, NULL, NULL),
(9225, 63, 'Q', 'Resistência à Expulsão', '+4', NULL, NULL, NULL, NULL, NULL),
(9226, 72, 'Q', 'Cura Acelerada', '3', NULL, NULL, NULL, NULL, NULL),
(9227, 72, 'A', 'Olhar Vingativo', 'só contra o algoz: paralisado de medo por 1d4 rodadas', 'VON', 'CAR', 'anula', NULL, NULL),
(9228, 72, 'Q', 'Sentir o Algoz', 'sabe sempre a direção de quem o matou', NULL, NULL, NULL, NULL, NULL),
(9229, 72, 'Q', 'Traços de Morto-Vivo', NULL, NULL, NULL, NULL, NULL, NULL),
(9230, 81, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL),
(9231, 81, 'Q', 'Resistência a ácido, frio e eletricidade', '5', NULL, NULL, NULL, NULL, NULL),
(9232, 81, 'A', 'Luz do Dia', '1/dia', NULL, NULL, NULL, NULL, NULL),
(9233, 82, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL),
(9234, 82, 'Q', 'Resistência a fogo, frio e eletricidade', '5', NULL, NULL, NULL, NULL, NULL),
(9235, 82, 'A', 'Escuridão', '1/dia', NULL, NULL, NULL, NULL, NULL),
(9236, 83, 'Q', 'Visão na Penumbra', NULL, NULL, NULL, NULL, NULL, NULL),
(9237, 83, 'Q', 'Vínculo Feérico', '+2 contra encantamentos', NULL, NULL, NULL, NULL, NULL),
(9238, 83, 'A', 'Enfeitiçar Pessoa', '1/dia', 'VON', 'CAR', 'anula', NULL, NULL),
(9239, 84, 'Q', 'Resistência a Energia', '5 (a do elemento ancestral)', NULL, NULL, NULL, NULL, NULL),
(9240, 84, 'A', 'Toque Elemental', 'da energia do elemento ancestral, 3/dia', NULL, NULL, NULL, '1', 'd6'),
(9241, 85, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL),
(9242, 85, 'Q', 'Mente Alienígena', '+2 contra efeitos de ação mental', NULL, NULL, NULL, NULL, NULL),
(9243, 85, 'A', 'Membros Alongados', '+1,5 m de alcance num ataque de toque, 3/dia', NULL, NULL, NULL, NULL, NULL),
(9244, 92, 'Q', 'Traços de Morto-Vivo', NULL, NULL, NULL, NULL, NULL, NULL),
(9245, 92, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL),
(9246, 92, 'Q', 'Resistência à Expulsão', '+2', NULL, NULL, NULL, NULL, NULL),
(9247, 101, 'Q', 'Traços de Constructo', NULL, NULL, NULL, NULL, NULL, NULL),
(9248, 101, 'A', 'Golpe de Golem', 'com o membro de golem', NULL, NULL, NULL, '1', 'd8'),
(9249, 103, 'A', 'Corpo em Chamas', 'de fogo em cada ataque natural', NULL, NULL, NULL, '1', 'd6'),
(9250, 103, 'Q', 'Imunidade a fogo', NULL, NULL, NULL, NULL, NULL, NULL),
(9251, 103, 'Q', 'Vulnerabilidade a frio', NULL, NULL, NULL, NULL, NULL, NULL),
(9252, 106, 'A', 'Habilidades Similares à Magia', 'augúrio 1/dia; detectar pensamentos (5 DV); vidência (9 DV)', NULL, NULL, NULL, NULL, NULL),
(9253, 106, 'Q', 'Presciência', '+2 de intuição na iniciativa', NULL, NULL, NULL, NULL, NULL),
(9254, 119, 'Q', 'Runas de Proteção', '+1 de resistência nos testes de resistência', NULL, NULL, NULL, NULL, NULL),
(9255, 119, 'Q', 'Armazenar Magia', 'uma magia arcana de até 3º nível, 1/dia', NULL, NULL, NULL, NULL, NULL),
(9256, 119, 'A', 'Runa Explosiva', '1/dia', 'REF', 'INT', 'reduz à metade', '2', 'd6'),
(9257, 120, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL),
(9258, 120, 'Q', 'Camuflagem Sombria', '20% na penumbra ou na escuridão', NULL, NULL, NULL, NULL, NULL),
(9259, 120, 'A', 'Passo Sombrio', 'porta dimensional entre sombras, 1/dia', NULL, NULL, NULL, NULL, NULL),
(9260, 120, 'Q', 'Sensibilidade à Luz', NULL, NULL, NULL, NULL, NULL, NULL),
(9261, 122, 'Q', 'Faro', NULL, NULL, NULL, NULL, NULL, NULL),
(9262, 122, 'Q', 'Ferocidade', NULL, NULL, NULL, NULL, NULL, NULL),
(9263, 124, 'Q', 'Psiônico Natural', '+1 ponto de poder', NULL, NULL, NULL, NULL, NULL),
(9264, 124, 'Q', 'Resistência a Poderes', '10 + DV', NULL, NULL, NULL, NULL, NULL),
(9265, 124, 'A', 'Habilidades Similares a Poderes',
 'conforme os DV: precognição defensiva 3/dia e tela de força 1/dia; mente vazia e impulso '
 || 'mental 3/dia (3 DV); ajuste corporal e trava mental 1/dia (5 DV); aversão e rajada '
 || 'psiônica 1/dia (7 DV); fortaleza do intelecto 3/dia e esmagamento psíquico 1/dia (9 DV); '
 || 'dominação psiônica 1/dia (11 DV); corrente de energia e torre de vontade férrea 1/dia '
 || '(13 DV); teletransporte psiônico 3/dia (15 DV)', NULL, NULL, NULL, NULL, NULL),
(9266, 125, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL),
(9267, 125, 'Q', 'Faro', NULL, NULL, NULL, NULL, NULL, NULL),
(9268, 125, 'A', 'Ataques Naturais', 'duas garras e uma mordida, dano conforme o tamanho', NULL, NULL, NULL, NULL, NULL);
