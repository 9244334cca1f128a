-- Magic items in Portuguese: what each one does (potions, wands and scrolls show their spell's
-- page instead). Keyed by id and name; the guard fails the build on a moved row.

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE item SET DESCRICAO = 'Permite conjurar Enfeitiçar Animal à vontade, como uma ação padrão.'
 WHERE ID = 423 AND ITEM = 'Anel da Amizade Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser ativado com a palavra de comando, o usuário passa a piscar, como pela magia Piscar, por 7 rodadas.'
 WHERE ID = 424 AND ITEM = 'Anel de Piscar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quando ativado, o usuário se mistura ao ambiente e recebe +10 de bônus de competência nos testes de Esconder-se; também pode usar Disfarçar-se à vontade.'
 WHERE ID = 425 AND ITEM = 'Anel do Camaleão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O anel concede +5 de bônus de competência nos testes de Escalar.'
 WHERE ID = 426 AND ITEM = 'Anel da Escalada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O anel concede +10 de bônus de competência nos testes de Escalar.'
 WHERE ID = 427 AND ITEM = 'Anel da Escalada Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Guarda uma magia de 1º ao 6º nível; quando essa magia é conjurada contra o usuário, ela é contrariada e se perde.'
 WHERE ID = 428 AND ITEM = 'Anel de Contramágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma vez por dia, o anel chama um djinn específico que serve o usuário por até 10 rodadas.'
 WHERE ID = 429 AND ITEM = 'Anel de Convocar Djinn';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário comanda elementais do ar, fica protegido contra eles e usa magias ligadas a esse elemento.'
 WHERE ID = 430 AND ITEM = 'Anel do Comando Elemental (Ar)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário comanda elementais do terra, fica protegido contra eles e usa magias ligadas a esse elemento.'
 WHERE ID = 431 AND ITEM = 'Anel do Comando Elemental (Terra)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário comanda elementais do fogo, fica protegido contra eles e usa magias ligadas a esse elemento.'
 WHERE ID = 432 AND ITEM = 'Anel do Comando Elemental (Fogo)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário comanda elementais da água, fica protegido contra eles e usa magias ligadas a esse elemento.'
 WHERE ID = 433 AND ITEM = 'Anel do Comando Elemental (Água)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 30 pontos de dano de ácido de cada ataque.'
 WHERE ID = 434 AND ITEM = 'Anel de Resistência a Energia Maior (Ácido)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 30 pontos de dano de frio de cada ataque.'
 WHERE ID = 436 AND ITEM = 'Anel de Resistência a Energia Maior (Frio)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 30 pontos de dano de eletricidade de cada ataque.'
 WHERE ID = 438 AND ITEM = 'Anel de Resistência a Energia Maior (Eletricidade)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 30 pontos de dano de fogo de cada ataque.'
 WHERE ID = 439 AND ITEM = 'Anel de Resistência a Energia Maior (Fogo)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 30 pontos de dano de sônico de cada ataque.'
 WHERE ID = 440 AND ITEM = 'Anel de Resistência a Energia Maior (Sônico)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 10 pontos de dano de ácido de cada ataque.'
 WHERE ID = 441 AND ITEM = 'Anel de Resistência a Energia Menor (Ácido)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 10 pontos de dano de frio de cada ataque.'
 WHERE ID = 442 AND ITEM = 'Anel de Resistência a Energia Menor (Frio)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 10 pontos de dano de eletricidade de cada ataque.'
 WHERE ID = 443 AND ITEM = 'Anel de Resistência a Energia Menor (Eletricidade)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 10 pontos de dano de fogo de cada ataque.'
 WHERE ID = 444 AND ITEM = 'Anel de Resistência a Energia Menor (Fogo)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 10 pontos de dano de sônico de cada ataque.'
 WHERE ID = 445 AND ITEM = 'Anel de Resistência a Energia Menor (Sônico)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 20 pontos de dano de ácido de cada ataque.'
 WHERE ID = 446 AND ITEM = 'Anel de Resistência a Energia Superior (Ácido)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 20 pontos de dano de frio de cada ataque.'
 WHERE ID = 447 AND ITEM = 'Anel de Resistência a Energia Superior (Frio)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 20 pontos de dano de eletricidade de cada ataque.'
 WHERE ID = 448 AND ITEM = 'Anel de Resistência a Energia Superior (Eletricidade)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 20 pontos de dano de fogo de cada ataque.'
 WHERE ID = 449 AND ITEM = 'Anel de Resistência a Energia Superior (Fogo)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve os primeiros 20 pontos de dano de sônico de cada ataque.'
 WHERE ID = 450 AND ITEM = 'Anel de Resistência a Energia Superior (Sônico)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede evasão ao usuário: num teste de Reflexos bem-sucedido contra um ataque que causaria metade do dano, não sofre dano nenhum.'
 WHERE ID = 451 AND ITEM = 'Anel da Evasão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário cai devagar, como pela magia Queda Suave, sempre que cair mais de 1,5 m.'
 WHERE ID = 452 AND ITEM = 'Anel da Queda Suave';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Cria uma muralha de energia do tamanho de um escudo pesado, que concede +2 de bônus de escudo na CA sem penalidade de armadura.'
 WHERE ID = 453 AND ITEM = 'Anel do Escudo de Energia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário age normalmente mesmo sob efeitos que impedem o movimento, como pela magia Movimentação Livre.'
 WHERE ID = 454 AND ITEM = 'Anel da Movimentação Livre';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um de um par de anéis: o usuário pode ativá-lo para receber o dano sofrido pelo usuário do outro anel, como pela magia Proteger Outro.'
 WHERE ID = 457 AND ITEM = 'Anel do Escudo Amigo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um de um par de anéis: o usuário pode ativá-lo para receber o dano sofrido pelo usuário do outro anel, como pela magia Proteger Outro.'
 WHERE ID = 458 AND ITEM = 'Anel do Escudo Amigo (1 de 2)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário fica invisível quando quiser, como pela magia Invisibilidade.'
 WHERE ID = 460 AND ITEM = 'Anel da Invisibilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O anel concede +5 de bônus de competência nos testes de Saltar.'
 WHERE ID = 461 AND ITEM = 'Anel do Salto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O anel concede +10 de bônus de competência nos testes de Saltar.'
 WHERE ID = 462 AND ITEM = 'Anel do Salto Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário pode se fundir à pedra, como pela magia Fundir-se às Rochas.'
 WHERE ID = 463 AND ITEM = 'Anel de Fundir-se às Rochas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário fica imune a Detectar Pensamentos, Discernir Mentiras e a qualquer tentativa mágica de descobrir sua tendência.'
 WHERE ID = 464 AND ITEM = 'Anel da Proteção Mental';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +1 de bônus de deflexão na CA.'
 WHERE ID = 465 AND ITEM = 'Anel de Proteção +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +2 de bônus de deflexão na CA.'
 WHERE ID = 466 AND ITEM = 'Anel de Proteção +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +3 de bônus de deflexão na CA.'
 WHERE ID = 467 AND ITEM = 'Anel de Proteção +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de deflexão na CA.'
 WHERE ID = 468 AND ITEM = 'Anel de Proteção +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +5 de bônus de deflexão na CA.'
 WHERE ID = 469 AND ITEM = 'Anel de Proteção +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Dispara um aríete de energia que causa 1d6 de dano por carga gasta (até 3) e pode empurrar criaturas ou abrir portas.'
 WHERE ID = 470 AND ITEM = 'Anel do Aríete';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário recupera 1 ponto de vida por nível a cada hora e não morre de dano que não seja de fogo ou ácido; membros perdidos voltam a crescer.'
 WHERE ID = 471 AND ITEM = 'Anel da Regeneração';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'À noite, o anel produz luzes dançantes, bolas de raios e estrelas cadentes que causam dano às criaturas próximas.'
 WHERE ID = 472 AND ITEM = 'Anel das Estrelas Cadentes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Guarda até 3 níveis de magias, que o usuário pode conjurar a partir do anel.'
 WHERE ID = 473 AND ITEM = 'Anel Armazenador de Magias Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Guarda até 5 níveis de magias, que o usuário pode conjurar a partir do anel.'
 WHERE ID = 474 AND ITEM = 'Anel Armazenador de Magias';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Guarda até 10 níveis de magias, que o usuário pode conjurar a partir do anel.'
 WHERE ID = 475 AND ITEM = 'Anel Armazenador de Magias Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Até três vezes por dia, reflete de volta ao conjurador os próximos 9 níveis de magias dirigidas ao usuário, como pela magia Reflexão de Magia.'
 WHERE ID = 476 AND ITEM = 'Anel da Reflexão de Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário não precisa comer nem beber e só precisa de 2 horas de sono por dia.'
 WHERE ID = 477 AND ITEM = 'Anel do Sustento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O anel concede +5 de bônus de competência nos testes de Natação.'
 WHERE ID = 478 AND ITEM = 'Anel da Natação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O anel concede +10 de bônus de competência nos testes de Natação.'
 WHERE ID = 479 AND ITEM = 'Anel da Natação Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário pode usar Telecinésia à vontade.'
 WHERE ID = 480 AND ITEM = 'Anel da Telecinésia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O anel guarda três desejos; cada rubi do anel é gasto quando um desejo é usado.'
 WHERE ID = 481 AND ITEM = 'Anel dos Três Desejos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário caminha sobre qualquer líquido como se fosse terra firme, como pela magia Caminhar sobre as Águas.'
 WHERE ID = 482 AND ITEM = 'Anel de Caminhar sobre as Águas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Dobra os espaços de magias de 1º nível de um conjurador arcano que prepara magias.'
 WHERE ID = 483 AND ITEM = 'Anel da Magia I';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Dobra os espaços de magias de 2º nível de um conjurador arcano que prepara magias.'
 WHERE ID = 484 AND ITEM = 'Anel da Magia II';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Dobra os espaços de magias de 3º nível de um conjurador arcano que prepara magias.'
 WHERE ID = 485 AND ITEM = 'Anel da Magia III';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Dobra os espaços de magias de 4º nível de um conjurador arcano que prepara magias.'
 WHERE ID = 486 AND ITEM = 'Anel da Magia IV';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser ativado, o usuário enxerga através de matéria sólida até 6 m, como por visão de raios X.'
 WHERE ID = 487 AND ITEM = 'Anel da Visão de Raios X';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve magias de alvo único dirigidas ao usuário e guarda a energia para que ele conjure suas próprias magias.'
 WHERE ID = 488 AND ITEM = 'Bastão da Absorção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +1 de intuição em Iniciativa e em Ouvir e Observar, detecta tendência e pode criar um círculo de proteção e um efeito de Oração.'
 WHERE ID = 489 AND ITEM = 'Bastão da Prontidão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Drena permanentemente as propriedades mágicas de um item que tocar; gasta-se ao ser usado.'
 WHERE ID = 490 AND ITEM = 'Bastão do Cancelamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pulsa e aponta para a criatura hostil mais próxima a até 18 m.'
 WHERE ID = 491 AND ITEM = 'Bastão de Detectar Inimigos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Transforma-se num mangual atroz +3 e pode conceder +4 na CA e nos testes de resistência ou teletransportar o usuário.'
 WHERE ID = 492 AND ITEM = 'Bastão Mangual';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Apaga fogos não mágicos e, com cargas, fogos mágicos; também pode causar dano a criaturas de fogo.'
 WHERE ID = 493 AND ITEM = 'Bastão Extintor de Chamas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao apertar o botão, o bastão fica imóvel no lugar onde está e pode sustentar até 4.000 kg.'
 WHERE ID = 494 AND ITEM = 'Bastão Imóvel';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Funciona como maça +2 e, com botões, vira outras armas mágicas, escada, arrombador ou localizador; também paralisa, amedronta ou drena vida.'
 WHERE ID = 495 AND ITEM = 'Bastão do Poder Senhorial';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Detecta metais e minerais a até 9 m e indica quais são.'
 WHERE ID = 496 AND ITEM = 'Bastão de Detectar Metais e Minerais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Anula a magia de um item mágico ou de um efeito de magia no alvo atingido pelo raio do bastão.'
 WHERE ID = 497 AND ITEM = 'Bastão da Negação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Funciona como bordão +2 e pode se transformar numa píton gigante que obedece ao usuário.'
 WHERE ID = 498 AND ITEM = 'Bastão Píton';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Faz até 300 DV de criaturas obedecerem ao usuário por 500 minutos no total.'
 WHERE ID = 499 AND ITEM = 'Bastão do Domínio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Leva o usuário e até 199 criaturas a um paraíso num semiplano por até 200 dias, e os traz de volta curados.'
 WHERE ID = 500 AND ITEM = 'Bastão da Segurança';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de Carisma e, uma vez por dia, cria roupas finas, um pavilhão de seda ou um palácio.'
 WHERE ID = 501 AND ITEM = 'Bastão do Esplendor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Funciona como maça leve +2 e pode produzir trovões, relâmpagos e explosões sônicas.'
 WHERE ID = 502 AND ITEM = 'Bastão do Trovão e Relâmpago';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Funciona como maça pesada +2 e pode se tornar uma serpente venenosa que envenena quem ela atinge.'
 WHERE ID = 503 AND ITEM = 'Bastão Víbora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Funciona como maça leve +1 que também causa 1d4 de dano de Força e de Constituição.'
 WHERE ID = 504 AND ITEM = 'Bastão do Definhamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Produz um efeito mágico aleatório e imprevisível a cada uso.'
 WHERE ID = 505 AND ITEM = 'Bastão das Maravilhas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Forma de machado de batalha +3 do Bastão do Poder Senhorial.'
 WHERE ID = 506 AND ITEM = 'Bastão do Poder Senhorial (Machado de Batalha)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Forma de espada longa flamejante +4 do Bastão do Poder Senhorial.'
 WHERE ID = 507 AND ITEM = 'Bastão do Poder Senhorial (Espada Longa Flamejante)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Forma de lança longa +4 do Bastão do Poder Senhorial.'
 WHERE ID = 508 AND ITEM = 'Bastão do Poder Senhorial (Lança Longa)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Forma de lança curta +3 do Bastão do Poder Senhorial.'
 WHERE ID = 509 AND ITEM = 'Bastão do Poder Senhorial (Lança Curta)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Contém magias de abjuração; gasta cargas para conjurá-las.'
 WHERE ID = 523 AND ITEM = 'Cajado da Abjuração';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Enfeitiçar Pessoa e Enfeitiçar Monstro gastando cargas.'
 WHERE ID = 524 AND ITEM = 'Cajado do Encanto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Contém magias de conjuração; gasta cargas para conjurá-las.'
 WHERE ID = 525 AND ITEM = 'Cajado da Conjuração';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar magias de proteção, como Escudo da Fé e Escudo Arcano, gastando cargas.'
 WHERE ID = 526 AND ITEM = 'Cajado da Defesa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Contém magias de adivinhação; gasta cargas para conjurá-las.'
 WHERE ID = 527 AND ITEM = 'Cajado da Adivinhação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Criar Passagens e Moldar Rochas, entre outras, gastando cargas.'
 WHERE ID = 528 AND ITEM = 'Cajado da Terra e Pedra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Contém magias de encantamento; gasta cargas para conjurá-las.'
 WHERE ID = 529 AND ITEM = 'Cajado do Encantamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Contém magias de evocação; gasta cargas para conjurá-las.'
 WHERE ID = 530 AND ITEM = 'Cajado da Evocação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Mãos Flamejantes, Bola de Fogo e Muralha de Fogo gastando cargas.'
 WHERE ID = 531 AND ITEM = 'Cajado do Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Tempestade Glacial, Muralha de Gelo e Cone Glacial gastando cargas.'
 WHERE ID = 532 AND ITEM = 'Cajado do Gelo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Remover Cegueira/Surdez, Curar Ferimentos Graves e Remover Doenças gastando cargas.'
 WHERE ID = 533 AND ITEM = 'Cajado da Cura';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Globos de Luz, Luz do Dia e Explosão Solar gastando cargas.'
 WHERE ID = 534 AND ITEM = 'Cajado da Iluminação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Contém magias de ilusão; gasta cargas para conjurá-las.'
 WHERE ID = 535 AND ITEM = 'Cajado da Ilusão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Cura Completa e Ressurreição gastando cargas.'
 WHERE ID = 536 AND ITEM = 'Cajado da Vida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Contém magias de necromancia; gasta cargas para conjurá-las.'
 WHERE ID = 537 AND ITEM = 'Cajado da Necromancia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Porta Dimensional, Teletransporte e Criar Passagens gastando cargas.'
 WHERE ID = 538 AND ITEM = 'Cajado da Passagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Funciona como bordão +2 e concede bônus na CA e nos testes de resistência; conjura várias magias de evocação e pode ser quebrado numa explosão poderosa.'
 WHERE ID = 539 AND ITEM = 'Cajado do Poder';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Aumentar Pessoa, Reduzir Pessoa e suas versões em massa gastando cargas.'
 WHERE ID = 540 AND ITEM = 'Cajado da Alteração de Tamanho';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite conjurar Invocar Enxame e Praga de Insetos gastando cargas.'
 WHERE ID = 541 AND ITEM = 'Cajado dos Enxames de Insetos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Contém magias de transmutação; gasta cargas para conjurá-las.'
 WHERE ID = 542 AND ITEM = 'Cajado da Transmutação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Funciona como bordão +2 e permite falar com plantas, enredar e animar árvores gastando cargas.'
 WHERE ID = 543 AND ITEM = 'Cajado dos Bosques';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +2 de bônus de melhoria na Constituição.'
 WHERE ID = 1398 AND ITEM = 'Amuleto da Saúde +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de melhoria na Constituição.'
 WHERE ID = 1399 AND ITEM = 'Amuleto da Saúde +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +6 de bônus de melhoria na Constituição.'
 WHERE ID = 1400 AND ITEM = 'Amuleto da Saúde +6';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +1 de bônus de melhoria nas jogadas de ataque e de dano com ataques desarmados e armas naturais.'
 WHERE ID = 1401 AND ITEM = 'Amuleto dos Punhos Poderosos +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +2 de bônus de melhoria nas jogadas de ataque e de dano com ataques desarmados e armas naturais.'
 WHERE ID = 1402 AND ITEM = 'Amuleto dos Punhos Poderosos +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +3 de bônus de melhoria nas jogadas de ataque e de dano com ataques desarmados e armas naturais.'
 WHERE ID = 1403 AND ITEM = 'Amuleto dos Punhos Poderosos +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de melhoria nas jogadas de ataque e de dano com ataques desarmados e armas naturais.'
 WHERE ID = 1404 AND ITEM = 'Amuleto dos Punhos Poderosos +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +5 de bônus de melhoria nas jogadas de ataque e de dano com ataques desarmados e armas naturais.'
 WHERE ID = 1405 AND ITEM = 'Amuleto dos Punhos Poderosos +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +1 de bônus de melhoria na armadura natural.'
 WHERE ID = 1406 AND ITEM = 'Amuleto de Armadura Natural +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +2 de bônus de melhoria na armadura natural.'
 WHERE ID = 1407 AND ITEM = 'Amuleto de Armadura Natural +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +3 de bônus de melhoria na armadura natural.'
 WHERE ID = 1408 AND ITEM = 'Amuleto de Armadura Natural +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de melhoria na armadura natural.'
 WHERE ID = 1409 AND ITEM = 'Amuleto de Armadura Natural +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +5 de bônus de melhoria na armadura natural.'
 WHERE ID = 1410 AND ITEM = 'Amuleto de Armadura Natural +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite usar Viagem Planar; o usuário precisa de um teste de Inteligência para chegar ao plano desejado.'
 WHERE ID = 1411 AND ITEM = 'Amuleto dos Planos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Protege o usuário de adivinhações e vidência, como pela magia Indetectável.'
 WHERE ID = 1412 AND ITEM = 'Amuleto contra Detecção e Localização';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Grande aparelho em forma de caranguejo que funciona como submarino para até dois tripulantes.'
 WHERE ID = 1413 AND ITEM = 'Aparelho do Caranguejo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bolsa que abre para um espaço extradimensional: guarda até 125 kg (tipo 1) num volume muito maior que o de fora, pesando só 7,5 kg.'
 WHERE ID = 1414 AND ITEM = 'Bolsa Guarda-Tudo (Tipo 1)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bolsa que abre para um espaço extradimensional: guarda até 250 kg, pesando só 12,5 kg.'
 WHERE ID = 1415 AND ITEM = 'Bolsa Guarda-Tudo (Tipo 2)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bolsa que abre para um espaço extradimensional: guarda até 500 kg, pesando só 17,5 kg.'
 WHERE ID = 1416 AND ITEM = 'Bolsa Guarda-Tudo (Tipo 3)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bolsa que abre para um espaço extradimensional: guarda até 750 kg, pesando só 30 kg.'
 WHERE ID = 1417 AND ITEM = 'Bolsa Guarda-Tudo (Tipo 4)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Três vezes por dia, tira da bolsa um pequeno animal aleatório que luta pelo usuário por 10 minutos.'
 WHERE ID = 1418 AND ITEM = 'Bolsa de Truques (Cinza)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Três vezes por dia, tira da bolsa um animal médio aleatório que luta pelo usuário por 10 minutos.'
 WHERE ID = 1419 AND ITEM = 'Bolsa de Truques (Ferrugem)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Três vezes por dia, tira da bolsa um animal grande aleatório que luta pelo usuário por 10 minutos.'
 WHERE ID = 1420 AND ITEM = 'Bolsa de Truques (Bege)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser arremessada, explode causando 5d6 de dano de energia e prende as criaturas numa esfera de energia.'
 WHERE ID = 1421 AND ITEM = 'Conta de Força';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus nos testes de Carisma com anões, visão no escuro e o idioma anão, e +2 de bônus de resistência contra venenos.'
 WHERE ID = 1423 AND ITEM = 'Cinto dos Anões';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de melhoria na Força.'
 WHERE ID = 1424 AND ITEM = 'Cinto da Força do Gigante +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +6 de bônus de melhoria na Força.'
 WHERE ID = 1425 AND ITEM = 'Cinto da Força do Gigante +6';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Grimório de qualidade que guarda até 1.000 páginas de magias sem pesar mais que um livro comum.'
 WHERE ID = 1426 AND ITEM = 'Livro Abençoado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Caixinha de madeira que, com palavras de comando, se transforma num bote ou num pequeno navio.'
 WHERE ID = 1427 AND ITEM = 'Barco Dobrável';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concedem +5 de bônus de competência nos testes de Furtividade.'
 WHERE ID = 1428 AND ITEM = 'Botas Élficas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permitem usar Levitação à vontade, como a magia.'
 WHERE ID = 1429 AND ITEM = 'Botas da Levitação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma vez por dia, como ação livre, o usuário fica sob o efeito de Velocidade por até 10 rodadas.'
 WHERE ID = 1430 AND ITEM = 'Botas da Velocidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O deslocamento terrestre aumenta em 3 m e o usuário recebe +5 de bônus de competência nos testes de Saltar.'
 WHERE ID = 1431 AND ITEM = 'Botas de Passadas e Saltos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permitem usar Teletransporte três vezes por dia.'
 WHERE ID = 1432 AND ITEM = 'Botas do Teletransporte';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário anda sobre neve sem deixar rastros e sem perder velocidade, e fica protegido do frio como pela magia Suportar Elementos.'
 WHERE ID = 1433 AND ITEM = 'Botas das Terras Invernais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Três vezes por dia, asas crescem das botas e o usuário voa, como pela magia Voo, por até 5 minutos.'
 WHERE ID = 1434 AND ITEM = 'Botas Aladas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Garrafa que fornece ar fresco sem fim, permitindo respirar debaixo da água ou em gases.'
 WHERE ID = 1435 AND ITEM = 'Garrafa de Ar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma vez por dia, convoca um elemental da água Grande.'
 WHERE ID = 1436 AND ITEM = 'Tigela de Comandar Elementais da Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pulseira com amuletos que, ao serem tocados, chamam amigos escolhidos até o usuário.'
 WHERE ID = 1437 AND ITEM = 'Bracelete dos Amigos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede proficiência com arcos, +2 de bônus de competência nas jogadas de ataque e +1 no dano com eles.'
 WHERE ID = 1438 AND ITEM = 'Braçadeiras do Arqueiro Maiores';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede proficiência com arcos e +1 de bônus de competência nas jogadas de ataque com eles.'
 WHERE ID = 1439 AND ITEM = 'Braçadeiras do Arqueiro Menores';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +1 de bônus de armadura na CA, como se o usuário vestisse armadura.'
 WHERE ID = 1440 AND ITEM = 'Braçadeiras da Armadura +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +2 de bônus de armadura na CA, como se o usuário vestisse armadura.'
 WHERE ID = 1441 AND ITEM = 'Braçadeiras da Armadura +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +3 de bônus de armadura na CA, como se o usuário vestisse armadura.'
 WHERE ID = 1442 AND ITEM = 'Braçadeiras da Armadura +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de armadura na CA, como se o usuário vestisse armadura.'
 WHERE ID = 1443 AND ITEM = 'Braçadeiras da Armadura +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +5 de bônus de armadura na CA, como se o usuário vestisse armadura.'
 WHERE ID = 1444 AND ITEM = 'Braçadeiras da Armadura +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +6 de bônus de armadura na CA, como se o usuário vestisse armadura.'
 WHERE ID = 1445 AND ITEM = 'Braçadeiras da Armadura +6';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +7 de bônus de armadura na CA, como se o usuário vestisse armadura.'
 WHERE ID = 1446 AND ITEM = 'Braçadeiras da Armadura +7';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +8 de bônus de armadura na CA, como se o usuário vestisse armadura.'
 WHERE ID = 1447 AND ITEM = 'Braçadeiras da Armadura +8';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma vez por dia, convoca um elemental do fogo Grande.'
 WHERE ID = 1448 AND ITEM = 'Braseiro de Comandar Elementais do Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Absorve Mísseis Mágicos dirigidos ao usuário, até 101 pontos de dano.'
 WHERE ID = 1449 AND ITEM = 'Broche do Escudo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Vassoura que voa com deslocamento de 12 m levando uma pessoa.'
 WHERE ID = 1450 AND ITEM = 'Vassoura Voadora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Vela dedicada a uma tendência: concede bônus a quem tem essa tendência e pode abrir um Portal.'
 WHERE ID = 1451 AND ITEM = 'Vela da Invocação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser acesa, cria uma Zona da Verdade num raio de 1,5 m.'
 WHERE ID = 1452 AND ITEM = 'Vela da Verdade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma vez por dia, o usuário se transporta como pela magia Porta Dimensional, deixando uma nuvem de fumaça.'
 WHERE ID = 1453 AND ITEM = 'Capa do Saltimbanco';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Tapete mágico de 1,5 x 1,5 m que voa carregando até 100 kg.'
 WHERE ID = 1454 AND ITEM = 'Tapete Voador (1,5 x 1,5 m)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Tapete mágico de 1,5 x 3 m que voa carregando até 200 kg.'
 WHERE ID = 1455 AND ITEM = 'Tapete Voador (1,5 x 3 m)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Tapete mágico de 3 x 3 m que voa carregando até 400 kg.'
 WHERE ID = 1456 AND ITEM = 'Tapete Voador (3 x 3 m)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma vez por dia, convoca um elemental do ar Grande.'
 WHERE ID = 1457 AND ITEM = 'Incensário de Controlar Elementais do Ar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pode usar Confusão e outras magias caóticas e causar efeitos de caos a criaturas próximas.'
 WHERE ID = 1458 AND ITEM = 'Diamante do Caos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao soar, impede a conjuração de magias com componente verbal num raio de 9 m por alguns minutos.'
 WHERE ID = 1459 AND ITEM = 'Carrilhão da Interrupção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao soar, abre fechaduras, tampas e portas a até 36 m, como pela magia Arrombar.'
 WHERE ID = 1460 AND ITEM = 'Carrilhão da Abertura';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser ativado, dispara um raio de luz solar que causa 2d6 de dano (ou mais contra mortos-vivos).'
 WHERE ID = 1461 AND ITEM = 'Diadema da Rajada Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser ativado, dispara um raio de luz solar que causa 5d6 de dano (ou mais contra mortos-vivos).'
 WHERE ID = 1462 AND ITEM = 'Diadema da Rajada Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +3 de bônus de competência nos testes baseados em Carisma.'
 WHERE ID = 1463 AND ITEM = 'Diadema da Persuasão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário escala como uma aranha, fica imune a teias e pode criar uma teia uma vez por dia.'
 WHERE ID = 1464 AND ITEM = 'Manto Aracnídeo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +5 de bônus de competência nos testes de Esconder-se e permite voar ou virar morcego.'
 WHERE ID = 1465 AND ITEM = 'Manto do Morcego';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +2 de bônus de melhoria no Carisma.'
 WHERE ID = 1466 AND ITEM = 'Manto do Carisma +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de melhoria no Carisma.'
 WHERE ID = 1467 AND ITEM = 'Manto do Carisma +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +6 de bônus de melhoria no Carisma.'
 WHERE ID = 1468 AND ITEM = 'Manto do Carisma +6';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Faz a imagem do usuário parecer deslocada: ataques contra ele têm 20% de chance de falha.'
 WHERE ID = 1469 AND ITEM = 'Manto do Deslocamento Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Faz a imagem do usuário parecer deslocada: ataques contra ele têm 50% de chance de falha, por até 15 rodadas por dia.'
 WHERE ID = 1470 AND ITEM = 'Manto do Deslocamento Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +5 de bônus de competência nos testes de Esconder-se.'
 WHERE ID = 1471 AND ITEM = 'Manto Élfico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário fica etéreo, como pela magia Forma Etérea, por até 10 minutos por dia.'
 WHERE ID = 1472 AND ITEM = 'Manto da Forma Etérea';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Transforma o usuário numa arraia: nada com deslocamento de 18 m e respira debaixo da água.'
 WHERE ID = 1473 AND ITEM = 'Manto da Arraia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +1 de bônus de resistência em todos os testes de resistência.'
 WHERE ID = 1474 AND ITEM = 'Manto da Resistência +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +2 de bônus de resistência em todos os testes de resistência.'
 WHERE ID = 1475 AND ITEM = 'Manto da Resistência +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +3 de bônus de resistência em todos os testes de resistência.'
 WHERE ID = 1476 AND ITEM = 'Manto da Resistência +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de resistência em todos os testes de resistência.'
 WHERE ID = 1477 AND ITEM = 'Manto da Resistência +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +5 de bônus de resistência em todos os testes de resistência.'
 WHERE ID = 1478 AND ITEM = 'Manto da Resistência +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite espionar à distância, como pela magia Vidência.'
 WHERE ID = 1479 AND ITEM = 'Bola de Cristal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bola de cristal que também permite usar Detectar Pensamentos nos alvos espionados.'
 WHERE ID = 1480 AND ITEM = 'Bola de Cristal (Detectar Pensamentos)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bola de cristal que também permite usar Ver o Invisível.'
 WHERE ID = 1481 AND ITEM = 'Bola de Cristal (Ver o Invisível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bola de cristal que também permite se comunicar por telepatia com os alvos espionados.'
 WHERE ID = 1482 AND ITEM = 'Bola de Cristal (Telepatia)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bola de cristal que também concede Visão da Verdade.'
 WHERE ID = 1483 AND ITEM = 'Bola de Cristal (Visão da Verdade)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Cria uma barreira cúbica de energia em volta do usuário, com várias faces de proteção.'
 WHERE ID = 1484 AND ITEM = 'Cubo de Força';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Mantém uma área de 3 m em volta do usuário a 18 °C e protege de dano de frio.'
 WHERE ID = 1485 AND ITEM = 'Cubo de Resistência ao Frio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, amplia uma magia de até 3º nível sem usar espaço de nível maior.'
 WHERE ID = 1495 AND ITEM = 'Bastão Metamágico de Ampliar Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, amplia uma magia de até 6º nível sem usar espaço de nível maior.'
 WHERE ID = 1496 AND ITEM = 'Bastão Metamágico de Ampliar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, amplia uma magia de até 9º nível sem usar espaço de nível maior.'
 WHERE ID = 1497 AND ITEM = 'Bastão Metamágico de Ampliar Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, estende uma magia de até 3º nível sem usar espaço de nível maior.'
 WHERE ID = 1501 AND ITEM = 'Bastão Metamágico de Estender Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, estende uma magia de até 6º nível sem usar espaço de nível maior.'
 WHERE ID = 1502 AND ITEM = 'Bastão Metamágico de Estender';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, estende uma magia de até 9º nível sem usar espaço de nível maior.'
 WHERE ID = 1503 AND ITEM = 'Bastão Metamágico de Estender Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, maximiza uma magia de até 3º nível sem usar espaço de nível maior.'
 WHERE ID = 1504 AND ITEM = 'Bastão Metamágico de Maximizar Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, maximiza uma magia de até 6º nível sem usar espaço de nível maior.'
 WHERE ID = 1505 AND ITEM = 'Bastão Metamágico de Maximizar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, maximiza uma magia de até 9º nível sem usar espaço de nível maior.'
 WHERE ID = 1506 AND ITEM = 'Bastão Metamágico de Maximizar Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, potencializa uma magia de até 3º nível sem usar espaço de nível maior.'
 WHERE ID = 1507 AND ITEM = 'Bastão Metamágico de Potencializar Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, potencializa uma magia de até 6º nível sem usar espaço de nível maior.'
 WHERE ID = 1508 AND ITEM = 'Bastão Metamágico de Potencializar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bastão metamágico: três vezes por dia, potencializa uma magia de até 9º nível sem usar espaço de nível maior.'
 WHERE ID = 1509 AND ITEM = 'Bastão Metamágico de Potencializar Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Cubo de pedra cujas faces levam a planos diferentes, como pela magia Viagem Planar.'
 WHERE ID = 1516 AND ITEM = 'Portal Cúbico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Crânio que emana uma aura profana, como pela magia Profanar.'
 WHERE ID = 1517 AND ITEM = 'Crânio Sombrio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Garrafa que despeja água sem fim, de um fio até um jato poderoso.'
 WHERE ID = 1518 AND ITEM = 'Garrafa de Água Infinita';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Baralho cujas cartas, ao serem tiradas, criam a ilusão de uma criatura que age sob o comando do usuário.'
 WHERE ID = 1519 AND ITEM = 'Baralho das Ilusões';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Grilhões que impedem qualquer viagem extradimensional de quem os usa.'
 WHERE ID = 1520 AND ITEM = 'Grilhões Dimensionais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao serem tocados, causam pânico em criaturas de até 6 DV num raio de 36 m.'
 WHERE ID = 1521 AND ITEM = 'Tambores do Pânico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pó que, espalhado no ar, revela criaturas e objetos invisíveis.'
 WHERE ID = 1522 AND ITEM = 'Pó da Aparição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pó que, espalhado sobre uma criatura ou objeto, torna-o invisível.'
 WHERE ID = 1523 AND ITEM = 'Pó do Desaparecimento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pó que absorve até 3.800 litros de água ou drena criaturas da água.'
 WHERE ID = 1524 AND ITEM = 'Pó da Secura';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pó que disfarça a aparência de uma criatura, como pela magia Disfarçar-se.'
 WHERE ID = 1525 AND ITEM = 'Pó da Ilusão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pó que apaga rastros e sinais de passagem num cômodo ou numa trilha.'
 WHERE ID = 1526 AND ITEM = 'Pó sem Rastros';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Aljava com três compartimentos extradimensionais para flechas, dardos e armas compridas.'
 WHERE ID = 1527 AND ITEM = 'Aljava Eficiente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Garrafa que contém um efreet, que ao ser libertado pode servir, conceder desejos ou atacar.'
 WHERE ID = 1528 AND ITEM = 'Garrafa do Efreet';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser quebrada, a gema convoca um elemental do ar Grande.'
 WHERE ID = 1529 AND ITEM = 'Gema Elemental (Transparente)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser quebrada, a gema convoca um elemental da terra Grande.'
 WHERE ID = 1530 AND ITEM = 'Gema Elemental (Castanha)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser quebrada, a gema convoca um elemental do fogo Grande.'
 WHERE ID = 1531 AND ITEM = 'Gema Elemental (Laranja-Avermelhada)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser quebrada, a gema convoca um elemental da água Grande.'
 WHERE ID = 1532 AND ITEM = 'Gema Elemental (Verde-Azulada)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Garrafa que solta fumaça espessa sem fim, obscurecendo uma área crescente.'
 WHERE ID = 1540 AND ITEM = 'Garrafa da Fumaça Eterna';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Lentes que permitem usar Enfeitiçar Pessoa com o olhar.'
 WHERE ID = 1541 AND ITEM = 'Olhos do Encanto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma lente de Olhos do Encanto; o efeito exige o par.'
 WHERE ID = 1542 AND ITEM = 'Olhos do Encanto (Uma Lente)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Lentes que permitem usar Perdição com o olhar e outros efeitos de medo e morte.'
 WHERE ID = 1543 AND ITEM = 'Olhos da Perdição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma lente de Olhos da Perdição; o efeito exige o par.'
 WHERE ID = 1544 AND ITEM = 'Olhos da Perdição (Uma Lente)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Lentes que concedem +5 de bônus de competência nos testes de Observar.'
 WHERE ID = 1545 AND ITEM = 'Olhos da Águia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma lente de Olhos da Águia: concede metade do bônus do par.'
 WHERE ID = 1546 AND ITEM = 'Olhos da Águia (Uma Lente)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Lentes que permitem petrificar com o olhar, como pela magia Carne em Pedra.'
 WHERE ID = 1547 AND ITEM = 'Olhos da Petrificação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pena que vira uma âncora capaz de fixar uma embarcação.'
 WHERE ID = 1548 AND ITEM = 'Pena Mágica (Âncora)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pena que vira um pássaro capaz de levar uma mensagem.'
 WHERE ID = 1549 AND ITEM = 'Pena Mágica (Pássaro)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pena que vira um leque gigante capaz de mover um barco com vento.'
 WHERE ID = 1550 AND ITEM = 'Pena Mágica (Leque)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pena que vira um grande barco cisne, que navega com deslocamento de 18 m.'
 WHERE ID = 1551 AND ITEM = 'Pena Mágica (Barco Cisne)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pena que vira um grande carvalho.'
 WHERE ID = 1552 AND ITEM = 'Pena Mágica (Árvore)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pena que vira um chicote +1 que luta sozinho.'
 WHERE ID = 1553 AND ITEM = 'Pena Mágica (Chicote)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estatueta que vira um grifo vivo que obedece ao usuário.'
 WHERE ID = 1554 AND ITEM = 'Estatueta Maravilhosa (Grifo de Bronze)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estatueta que vira uma mosca gigante que pode servir de montaria voadora.'
 WHERE ID = 1555 AND ITEM = 'Estatueta Maravilhosa (Mosca de Ébano)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estatuetas que viram dois leões que lutam pelo usuário.'
 WHERE ID = 1556 AND ITEM = 'Estatueta Maravilhosa (Leões Dourados)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estatuetas que viram bodes com poderes especiais: um de viagem, um de esforço e um de terror.'
 WHERE ID = 1557 AND ITEM = 'Estatueta Maravilhosa (Bodes de Marfim)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estatueta que vira um elefante que obedece ao usuário.'
 WHERE ID = 1558 AND ITEM = 'Estatueta Maravilhosa (Elefante de Mármore)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estatueta que vira um pesadelo (corcel infernal) que serve de montaria.'
 WHERE ID = 1559 AND ITEM = 'Estatueta Maravilhosa (Corcel de Obsidiana)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estatueta que vira um cão de caça com faro excepcional.'
 WHERE ID = 1560 AND ITEM = 'Estatueta Maravilhosa (Cão de Ônix)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estatueta que vira uma coruja ou uma coruja gigante que serve como batedora.'
 WHERE ID = 1561 AND ITEM = 'Estatueta Maravilhosa (Coruja Serpentina)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estatueta que vira um corvo capaz de levar mensagens, como pela magia Mensageiro Animal.'
 WHERE ID = 1562 AND ITEM = 'Estatueta Maravilhosa (Corvo de Prata)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concedem +2 de bônus de melhoria na Força.'
 WHERE ID = 1563 AND ITEM = 'Manoplas da Força do Ogro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manopla que destrói metais ferrosos pelo toque, como o ataque de um monstro da ferrugem.'
 WHERE ID = 1564 AND ITEM = 'Manopla da Ferrugem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Gema que produz luz, raios ofuscantes ou uma explosão de luz que cega.'
 WHERE ID = 1565 AND ITEM = 'Gema do Brilho';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Gema que, usada como lente, mostra as coisas como realmente são, como pela magia Visão da Verdade.'
 WHERE ID = 1566 AND ITEM = 'Gema da Visão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Duas vezes por dia, o usuário apanha flechas e projéteis dirigidos a ele, como pelo talento Apanhar Objetos.'
 WHERE ID = 1567 AND ITEM = 'Luvas de Apanhar Flechas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concedem +2 de bônus de melhoria na Destreza.'
 WHERE ID = 1568 AND ITEM = 'Luvas da Destreza +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concedem +4 de bônus de melhoria na Destreza.'
 WHERE ID = 1569 AND ITEM = 'Luvas da Destreza +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concedem +6 de bônus de melhoria na Destreza.'
 WHERE ID = 1570 AND ITEM = 'Luvas da Destreza +6';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Luva que guarda um item de até 10 kg num espaço extradimensional e o devolve à mão num instante.'
 WHERE ID = 1571 AND ITEM = 'Luva Armazenadora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concedem +5 de bônus de competência nos testes de Natação e de Escalar.'
 WHERE ID = 1572 AND ITEM = 'Luvas de Natação e Escalada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Óculos que concedem +5 de bônus de competência nos testes de Procurar para examinar detalhes de perto.'
 WHERE ID = 1573 AND ITEM = 'Óculos da Visão Minuciosa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Óculos que concedem visão no escuro a 18 m.'
 WHERE ID = 1574 AND ITEM = 'Óculos da Noite';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manual que ensina a criar um golem de argila.'
 WHERE ID = 1575 AND ITEM = 'Manual do Golem (Argila)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manual que ensina a criar um golem de carne.'
 WHERE ID = 1576 AND ITEM = 'Manual do Golem (Carne)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manual que ensina a criar um golem de ferro.'
 WHERE ID = 1577 AND ITEM = 'Manual do Golem (Ferro)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manual que ensina a criar um golem de pedra.'
 WHERE ID = 1578 AND ITEM = 'Manual do Golem (Pedra)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manual que ensina a criar um golem de pedra maior.'
 WHERE ID = 1579 AND ITEM = 'Manual do Golem (Pedra Maior)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Mão mumificada que, usada ao pescoço, concede um anel mágico a mais, Luz do Dia e Ver o Invisível.'
 WHERE ID = 1580 AND ITEM = 'Mão da Glória';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Mão de elfo mumificada que permite usar Mãos Mágicas à vontade.'
 WHERE ID = 1581 AND ITEM = 'Mão do Mago';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Mochila com compartimentos extradimensionais; o item desejado sempre fica por cima.'
 WHERE ID = 1582 AND ITEM = 'Mochila Prática';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Harpa cuja música permite usar Sugestão.'
 WHERE ID = 1583 AND ITEM = 'Harpa do Encanto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Chapéu que permite usar Disfarçar-se à vontade.'
 WHERE ID = 1584 AND ITEM = 'Chapéu do Disfarce';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +2 de bônus de melhoria na Inteligência.'
 WHERE ID = 1585 AND ITEM = 'Tiara do Intelecto +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de melhoria na Inteligência.'
 WHERE ID = 1586 AND ITEM = 'Tiara do Intelecto +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +6 de bônus de melhoria na Inteligência.'
 WHERE ID = 1587 AND ITEM = 'Tiara do Intelecto +6';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Elmo cravejado de gemas que dispara raios, bolas de fogo e muralhas de fogo e protege contra o fogo.'
 WHERE ID = 1588 AND ITEM = 'Elmo do Brilho';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Elmo que permite usar Compreender Idiomas e Ler Magias à vontade.'
 WHERE ID = 1589 AND ITEM = 'Elmo de Compreender Idiomas e Ler Magias';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Elmo que permite usar Detectar Pensamentos e enviar sugestões telepáticas.'
 WHERE ID = 1590 AND ITEM = 'Elmo da Telepatia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Elmo que permite usar Teletransporte três vezes por dia.'
 WHERE ID = 1591 AND ITEM = 'Elmo do Teletransporte';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Elmo que permite ver e respirar debaixo da água.'
 WHERE ID = 1592 AND ITEM = 'Elmo da Ação Subaquática';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Trompa que, ao ser tocada, causa dano sônico e ensurdece as criaturas num cone.'
 WHERE ID = 1593 AND ITEM = 'Trompa da Destruição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Trompa que, ao ser tocada, causa muito dano sônico, ensurdece e atordoa as criaturas num cone.'
 WHERE ID = 1594 AND ITEM = 'Trompa da Destruição Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Trompa que, ao ser tocada, produz uma névoa espessa.'
 WHERE ID = 1595 AND ITEM = 'Trompa da Névoa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Trompa que protege contra o mal (ou o bem) e pode dissipar efeitos dessa tendência.'
 WHERE ID = 1596 AND ITEM = 'Trompa do Bem/Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Trompa que acalma as águas, convoca criaturas marinhas e causa pânico em criaturas aquáticas.'
 WHERE ID = 1597 AND ITEM = 'Trompa dos Tritões';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Trompa que convoca guerreiros bárbaros espirituais que lutam pelo usuário.'
 WHERE ID = 1598 AND ITEM = 'Trompa dos Heróis (Latão)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Trompa que convoca guerreiros bárbaros espirituais que lutam pelo usuário.'
 WHERE ID = 1599 AND ITEM = 'Trompa dos Heróis (Bronze)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Trompa que convoca guerreiros bárbaros espirituais que lutam pelo usuário.'
 WHERE ID = 1600 AND ITEM = 'Trompa dos Heróis (Ferro)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Trompa que convoca guerreiros bárbaros espirituais que lutam pelo usuário.'
 WHERE ID = 1601 AND ITEM = 'Trompa dos Heróis (Prata)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ferraduras que aumentam em 9 m o deslocamento terrestre de um cavalo.'
 WHERE ID = 1602 AND ITEM = 'Ferraduras da Velocidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ferraduras que permitem ao cavalo andar sobre qualquer superfície sem deixar rastros.'
 WHERE ID = 1603 AND ITEM = 'Ferraduras do Zéfiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Incenso que, queimado durante a preparação de magias, faz as magias do dia conjuradas serem maximizadas.'
 WHERE ID = 1604 AND ITEM = 'Incenso da Meditação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Miniatura de torre que, com uma palavra de comando, cresce até uma fortaleza de adamante.'
 WHERE ID = 1605 AND ITEM = 'Fortaleza Instantânea';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun queimada, sem poderes.'
 WHERE ID = 1606 AND ITEM = 'Pedra Ioun (Cinza Fosca)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que mantém uma pessoa sem precisar de comida nem água.'
 WHERE ID = 1607 AND ITEM = 'Pedra Ioun (Transparente)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede +1 de bônus de intuição na CA.'
 WHERE ID = 1608 AND ITEM = 'Pedra Ioun (Rosa Empoeirada)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede +2 de bônus de melhoria na Destreza.'
 WHERE ID = 1609 AND ITEM = 'Pedra Ioun (Vermelho Profundo)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede +2 de bônus de melhoria na Sabedoria.'
 WHERE ID = 1610 AND ITEM = 'Pedra Ioun (Azul Incandescente)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede +2 de bônus de melhoria na Força.'
 WHERE ID = 1612 AND ITEM = 'Pedra Ioun (Azul-Claro)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede +2 de bônus de melhoria na Constituição.'
 WHERE ID = 1613 AND ITEM = 'Pedra Ioun (Rosa)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede +2 de bônus de melhoria no Carisma.'
 WHERE ID = 1614 AND ITEM = 'Pedra Ioun (Rosa e Verde)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede +2 de bônus de melhoria na Inteligência.'
 WHERE ID = 1615 AND ITEM = 'Pedra Ioun (Escarlate e Azul)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede o talento Prontidão (+2 nos testes de Ouvir e Observar).'
 WHERE ID = 1616 AND ITEM = 'Pedra Ioun (Azul-Escuro)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que guarda até 3 níveis de magias, como um Anel Armazenador de Magias.'
 WHERE ID = 1617 AND ITEM = 'Pedra Ioun (Púrpura Vibrante)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que sustenta a respiração: o usuário não precisa de ar.'
 WHERE ID = 1618 AND ITEM = 'Pedra Ioun (Iridescente)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que absorve magias de até 4º nível dirigidas ao usuário.'
 WHERE ID = 1619 AND ITEM = 'Pedra Ioun (Lavanda-Clara)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que regenera 1 ponto de dano por hora.'
 WHERE ID = 1620 AND ITEM = 'Pedra Ioun (Branco Perolado)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede +1 de bônus de competência nas jogadas de ataque, testes de resistência, testes de perícia e testes de habilidade.'
 WHERE ID = 1621 AND ITEM = 'Pedra Ioun (Verde-Claro)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que concede +1 nível de conjurador.'
 WHERE ID = 1622 AND ITEM = 'Pedra Ioun (Laranja)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra ioun que absorve magias de até 8º nível dirigidas ao usuário.'
 WHERE ID = 1623 AND ITEM = 'Pedra Ioun (Lavanda e Verde)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Esfera de ferro que, arremessada, se transforma em faixas que prendem a criatura atingida.'
 WHERE ID = 1624 AND ITEM = 'Faixas de Ferro da Prisão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Frasco que aprisiona uma criatura extraplanar, que depois serve ao dono.'
 WHERE ID = 1625 AND ITEM = 'Frasco de Ferro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Lanterna que revela criaturas e objetos invisíveis a até 7,5 m.'
 WHERE ID = 1626 AND ITEM = 'Lanterna da Revelação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Lente que concede +5 de bônus de competência nos testes de Procurar e ajuda a seguir rastros.'
 WHERE ID = 1627 AND ITEM = 'Lente da Detecção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Lira cuja música faz o trabalho de 100 operários na construção.'
 WHERE ID = 1628 AND ITEM = 'Lira da Construção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede redução de dano 5/mal.'
 WHERE ID = 1629 AND ITEM = 'Manto da Fé';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede resistência à magia 21.'
 WHERE ID = 1630 AND ITEM = 'Manto da Resistência à Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +1 de bônus inerente na Constituição.'
 WHERE ID = 1631 AND ITEM = 'Manual da Saúde Corporal +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +2 de bônus inerente na Constituição.'
 WHERE ID = 1632 AND ITEM = 'Manual da Saúde Corporal +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +3 de bônus inerente na Constituição.'
 WHERE ID = 1633 AND ITEM = 'Manual da Saúde Corporal +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +4 de bônus inerente na Constituição.'
 WHERE ID = 1634 AND ITEM = 'Manual da Saúde Corporal +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +5 de bônus inerente na Constituição.'
 WHERE ID = 1635 AND ITEM = 'Manual da Saúde Corporal +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +1 de bônus inerente na Força.'
 WHERE ID = 1636 AND ITEM = 'Manual do Exercício Proveitoso +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +2 de bônus inerente na Força.'
 WHERE ID = 1637 AND ITEM = 'Manual do Exercício Proveitoso +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +3 de bônus inerente na Força.'
 WHERE ID = 1638 AND ITEM = 'Manual do Exercício Proveitoso +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +4 de bônus inerente na Força.'
 WHERE ID = 1639 AND ITEM = 'Manual do Exercício Proveitoso +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +5 de bônus inerente na Força.'
 WHERE ID = 1640 AND ITEM = 'Manual do Exercício Proveitoso +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +1 de bônus inerente na Destreza.'
 WHERE ID = 1641 AND ITEM = 'Manual da Rapidez de Ação +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +2 de bônus inerente na Destreza.'
 WHERE ID = 1642 AND ITEM = 'Manual da Rapidez de Ação +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +3 de bônus inerente na Destreza.'
 WHERE ID = 1643 AND ITEM = 'Manual da Rapidez de Ação +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +4 de bônus inerente na Destreza.'
 WHERE ID = 1644 AND ITEM = 'Manual da Rapidez de Ação +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este manual por 48 horas concede +5 de bônus inerente na Destreza.'
 WHERE ID = 1645 AND ITEM = 'Manual da Rapidez de Ação +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pigmentos que tornam real aquilo que se pinta com eles.'
 WHERE ID = 1646 AND ITEM = 'Pigmentos Maravilhosos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Máscara de crânio que, arremessada, voa até o alvo e pode matá-lo com um toque.'
 WHERE ID = 1647 AND ITEM = 'Máscara da Caveira';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Picareta enorme que cava como um grupo de operários e funciona como arma.'
 WHERE ID = 1648 AND ITEM = 'Picareta dos Titãs';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Malho enorme que funciona como arma +3 e derruba portas e muralhas.'
 WHERE ID = 1649 AND ITEM = 'Malho dos Titãs';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Medalhão que permite usar Detectar Pensamentos.'
 WHERE ID = 1650 AND ITEM = 'Medalhão dos Pensamentos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Espelho que aprisiona as criaturas que veem o próprio reflexo nele.'
 WHERE ID = 1651 AND ITEM = 'Espelho Aprisionador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Espelho que permite ler mentes, espionar lugares e atravessá-lo para outros lugares.'
 WHERE ID = 1652 AND ITEM = 'Espelho da Proeza Mental';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Espelho que cria uma cópia maligna de quem se olha nele, que luta contra o original.'
 WHERE ID = 1653 AND ITEM = 'Espelho da Oposição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colar que envolve o usuário numa bolha de ar puro, protegendo contra gases e permitindo respirar em qualquer lugar.'
 WHERE ID = 1654 AND ITEM = 'Colar da Adaptação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colar com contas que podem ser arremessadas como bolas de fogo.'
 WHERE ID = 1655 AND ITEM = 'Colar de Bolas de Fogo I';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colar com contas que podem ser arremessadas como bolas de fogo; quanto maior o tipo, mais contas e mais dano.'
 WHERE ID = 1656 AND ITEM = 'Colar de Bolas de Fogo II';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colar com contas que podem ser arremessadas como bolas de fogo; quanto maior o tipo, mais contas e mais dano.'
 WHERE ID = 1657 AND ITEM = 'Colar de Bolas de Fogo III';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colar com contas que podem ser arremessadas como bolas de fogo; quanto maior o tipo, mais contas e mais dano.'
 WHERE ID = 1658 AND ITEM = 'Colar de Bolas de Fogo IV';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colar com contas que podem ser arremessadas como bolas de fogo; quanto maior o tipo, mais contas e mais dano.'
 WHERE ID = 1659 AND ITEM = 'Colar de Bolas de Fogo V';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colar com contas que podem ser arremessadas como bolas de fogo; quanto maior o tipo, mais contas e mais dano.'
 WHERE ID = 1660 AND ITEM = 'Colar de Bolas de Fogo VI';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colar com contas que podem ser arremessadas como bolas de fogo; quanto maior o tipo, mais contas e mais dano.'
 WHERE ID = 1661 AND ITEM = 'Colar de Bolas de Fogo VII';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Orbe que controla o clima e produz tempestades.'
 WHERE ID = 1662 AND ITEM = 'Orbe das Tempestades';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar uma magia de 1º nível já conjurada, uma vez por dia.'
 WHERE ID = 1663 AND ITEM = 'Pérola do Poder (1º Nível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar uma magia de 2º nível já conjurada, uma vez por dia.'
 WHERE ID = 1664 AND ITEM = 'Pérola do Poder (2º Nível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar uma magia de 3º nível já conjurada, uma vez por dia.'
 WHERE ID = 1665 AND ITEM = 'Pérola do Poder (3º Nível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar uma magia de 4º nível já conjurada, uma vez por dia.'
 WHERE ID = 1666 AND ITEM = 'Pérola do Poder (4º Nível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar uma magia de 5º nível já conjurada, uma vez por dia.'
 WHERE ID = 1667 AND ITEM = 'Pérola do Poder (5º Nível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar uma magia de 6º nível já conjurada, uma vez por dia.'
 WHERE ID = 1668 AND ITEM = 'Pérola do Poder (6º Nível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar uma magia de 7º nível já conjurada, uma vez por dia.'
 WHERE ID = 1669 AND ITEM = 'Pérola do Poder (7º Nível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar uma magia de 8º nível já conjurada, uma vez por dia.'
 WHERE ID = 1670 AND ITEM = 'Pérola do Poder (8º Nível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar uma magia de 9º nível já conjurada, uma vez por dia.'
 WHERE ID = 1671 AND ITEM = 'Pérola do Poder (9º Nível)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite recuperar até duas magias de até 8º nível já conjuradas, uma vez por dia.'
 WHERE ID = 1672 AND ITEM = 'Pérola do Poder (2 Magias)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pérola que permite respirar debaixo da água e nadar com deslocamento de 18 m.'
 WHERE ID = 1673 AND ITEM = 'Pérola das Sereias';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Torna o usuário imune a todas as doenças.'
 WHERE ID = 1674 AND ITEM = 'Periapto da Saúde';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Torna o usuário imune a todos os venenos.'
 WHERE ID = 1675 AND ITEM = 'Periapto contra Venenos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +2 de bônus de melhoria na Sabedoria.'
 WHERE ID = 1676 AND ITEM = 'Periapto da Sabedoria +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +4 de bônus de melhoria na Sabedoria.'
 WHERE ID = 1677 AND ITEM = 'Periapto da Sabedoria +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +6 de bônus de melhoria na Sabedoria.'
 WHERE ID = 1678 AND ITEM = 'Periapto da Sabedoria +6';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estabiliza o usuário quando ele está morrendo e dobra a cura natural.'
 WHERE ID = 1679 AND ITEM = 'Periapto da Cicatrização';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Avisa o usuário se uma ação que pretende fazer vai contra sua tendência ou sua divindade.'
 WHERE ID = 1680 AND ITEM = 'Filactério da Fidelidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O usuário expulsa mortos-vivos como se tivesse quatro níveis de clérigo a mais.'
 WHERE ID = 1681 AND ITEM = 'Filactério da Expulsão de Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Flauta que causa medo nas criaturas próximas.'
 WHERE ID = 1682 AND ITEM = 'Flauta Assombrada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Flauta cuja música causa dor e deixa as criaturas sem conseguir agir.'
 WHERE ID = 1683 AND ITEM = 'Flauta da Dor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Flauta que chama ratos para servir o usuário.'
 WHERE ID = 1684 AND ITEM = 'Flauta dos Esgotos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Flauta que imita sons, como pela magia Som Fantasma.'
 WHERE ID = 1685 AND ITEM = 'Flauta dos Sons';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pano circular que abre um buraco extradimensional de 1,8 m de diâmetro e 3 m de profundidade.'
 WHERE ID = 1686 AND ITEM = 'Buraco Portátil';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pomada que cura ferimentos, doenças e venenos; cada pote tem cinco aplicações.'
 WHERE ID = 1687 AND ITEM = 'Unguento Restaurador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Par de anéis que formam um portal: o que passa por um sai pelo outro.'
 WHERE ID = 1688 AND ITEM = 'Anéis Portais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Par de anéis que formam um portal: o que passa por um sai pelo outro.'
 WHERE ID = 1689 AND ITEM = 'Anéis Portais (Par)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um de um par de anéis portais.'
 WHERE ID = 1690 AND ITEM = 'Anéis Portais (1 de 2)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto de mago maligno: +5 de bônus de armadura na CA, +4 nos testes de resistência, resistência à magia 18 e +2 para vencer a resistência à magia.'
 WHERE ID = 1691 AND ITEM = 'Manto do Arquimago (Negro)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto de mago neutro: +5 de bônus de armadura na CA, +4 nos testes de resistência, resistência à magia 18 e +2 para vencer a resistência à magia.'
 WHERE ID = 1692 AND ITEM = 'Manto do Arquimago (Cinza)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto de mago bom: +5 de bônus de armadura na CA, +4 nos testes de resistência, resistência à magia 18 e +2 para vencer a resistência à magia.'
 WHERE ID = 1693 AND ITEM = 'Manto do Arquimago (Branco)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Permite ao usuário se misturar ao ambiente e assumir a aparência de outra criatura.'
 WHERE ID = 1694 AND ITEM = 'Manto da Camuflagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto com ossos que viram mortos-vivos ao serem arrancados.'
 WHERE ID = 1695 AND ITEM = 'Manto dos Ossos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto coberto de olhos: o usuário vê em todas as direções e não pode ser flanqueado.'
 WHERE ID = 1696 AND ITEM = 'Manto dos Olhos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto de cores cintilantes que atordoa quem olha e concede camuflagem.'
 WHERE ID = 1697 AND ITEM = 'Manto das Cores Cintilantes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto que permite viajar pelo Plano Astral e arremessar estrelas como shurikens.'
 WHERE ID = 1698 AND ITEM = 'Manto das Estrelas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto com retalhos que, ao serem arrancados, viram objetos úteis.'
 WHERE ID = 1699 AND ITEM = 'Manto dos Itens Úteis';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Corda de 18 m que se move e se prende sob o comando do usuário.'
 WHERE ID = 1700 AND ITEM = 'Corda de Escalada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Corda que enreda criaturas sob o comando do usuário.'
 WHERE ID = 1701 AND ITEM = 'Corda Enredante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pomada que torna o usuário impossível de agarrar ou de prender.'
 WHERE ID = 1702 AND ITEM = 'Pomada Escorregadia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bainha que torna afiada a lâmina guardada nela, como pela magia Lâmina Afiada.'
 WHERE ID = 1703 AND ITEM = 'Bainha das Lâminas Afiadas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Escaravelho que concede resistência à magia 20 e absorve até 12 efeitos de energia negativa.'
 WHERE ID = 1704 AND ITEM = 'Escaravelho da Proteção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Escaravelho que permite detectar golens e atacá-los como se fossem desprevenidos.'
 WHERE ID = 1705 AND ITEM = 'Escaravelho Destruidor de Golens';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Mortalhas que desintegram o corpo de quem é enterrado com elas.'
 WHERE ID = 1706 AND ITEM = 'Mortalhas da Desintegração';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Substância que dá a uma arma as propriedades de prata alquímica.'
 WHERE ID = 1707 AND ITEM = 'Brilho Prateado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Sapatilhas que permitem andar por paredes e tetos, como pela magia Patas de Aranha.'
 WHERE ID = 1708 AND ITEM = 'Sapatilhas da Aranha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Cola que gruda permanentemente quaisquer duas coisas.'
 WHERE ID = 1709 AND ITEM = 'Cola Soberana';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Frasco de cola soberana.'
 WHERE ID = 1710 AND ITEM = 'Cola Soberana (Frasco)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra que dispara um alarme alto se for tocada.'
 WHERE ID = 1711 AND ITEM = 'Pedra do Alarme';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra que convoca um elemental da terra Grande uma vez por dia.'
 WHERE ID = 1712 AND ITEM = 'Pedra de Controlar Elementais da Terra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede +1 de bônus de sorte em testes de resistência, testes de perícia e testes de habilidade.'
 WHERE ID = 1713 AND ITEM = 'Pedra da Boa Sorte';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estátua que vira um cavalo de pedra leve incansável.'
 WHERE ID = 1714 AND ITEM = 'Cavalo de Pedra (Corredor)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estátua que vira um cavalo de pedra de guerra incansável.'
 WHERE ID = 1715 AND ITEM = 'Cavalo de Pedra (Corcel de Guerra)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bálsamo que desfaz a petrificação ou protege contra ela.'
 WHERE ID = 1716 AND ITEM = 'Bálsamo de Pedra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Rosário com contas que concedem bênçãos, cura e magias ao usuário divino.'
 WHERE ID = 1717 AND ITEM = 'Rosário de Contas Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Rosário com contas que concedem bênçãos, cura e magias ao usuário divino.'
 WHERE ID = 1718 AND ITEM = 'Rosário de Contas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Rosário com contas que concedem bênçãos, cura e magias ao usuário divino.'
 WHERE ID = 1719 AND ITEM = 'Rosário de Contas Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colher que enche a tigela com um mingau nutritivo.'
 WHERE ID = 1720 AND ITEM = 'Colher do Sustento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +1 de bônus inerente na Inteligência.'
 WHERE ID = 1721 AND ITEM = 'Tomo do Pensamento Claro +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +2 de bônus inerente na Inteligência.'
 WHERE ID = 1722 AND ITEM = 'Tomo do Pensamento Claro +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +3 de bônus inerente na Inteligência.'
 WHERE ID = 1723 AND ITEM = 'Tomo do Pensamento Claro +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +4 de bônus inerente na Inteligência.'
 WHERE ID = 1724 AND ITEM = 'Tomo do Pensamento Claro +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +5 de bônus inerente na Inteligência.'
 WHERE ID = 1725 AND ITEM = 'Tomo do Pensamento Claro +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +1 de bônus inerente no Carisma.'
 WHERE ID = 1726 AND ITEM = 'Tomo da Liderança e Influência +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +2 de bônus inerente no Carisma.'
 WHERE ID = 1727 AND ITEM = 'Tomo da Liderança e Influência +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +3 de bônus inerente no Carisma.'
 WHERE ID = 1728 AND ITEM = 'Tomo da Liderança e Influência +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +4 de bônus inerente no Carisma.'
 WHERE ID = 1729 AND ITEM = 'Tomo da Liderança e Influência +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +5 de bônus inerente no Carisma.'
 WHERE ID = 1730 AND ITEM = 'Tomo da Liderança e Influência +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +1 de bônus inerente na Sabedoria.'
 WHERE ID = 1732 AND ITEM = 'Tomo da Compreensão +1';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +2 de bônus inerente na Sabedoria.'
 WHERE ID = 1733 AND ITEM = 'Tomo da Compreensão +2';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +3 de bônus inerente na Sabedoria.'
 WHERE ID = 1734 AND ITEM = 'Tomo da Compreensão +3';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +4 de bônus inerente na Sabedoria.'
 WHERE ID = 1735 AND ITEM = 'Tomo da Compreensão +4';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ler este tomo por 48 horas concede +5 de bônus inerente na Sabedoria.'
 WHERE ID = 1736 AND ITEM = 'Tomo da Compreensão +5';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Unguento que impede o apodrecimento e o envelhecimento.'
 WHERE ID = 1737 AND ITEM = 'Unguento da Atemporalidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Solvente que dissolve qualquer adesivo, inclusive Cola Soberana.'
 WHERE ID = 1738 AND ITEM = 'Solvente Universal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colete que concede +4 de bônus de competência em Abrir Fechaduras e +6 em Arte da Fuga.'
 WHERE ID = 1739 AND ITEM = 'Colete da Fuga';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concedem o uso da forma selvagem uma vez por dia a mais.'
 WHERE ID = 1740 AND ITEM = 'Vestes do Druida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Poço portátil que abre um portal para outro mundo.'
 WHERE ID = 1741 AND ITEM = 'Poço dos Muitos Mundos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Leque que produz uma Lufada de Vento.'
 WHERE ID = 1742 AND ITEM = 'Leque dos Ventos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Asas que permitem voar com deslocamento de 18 m.'
 WHERE ID = 1743 AND ITEM = 'Asas de Voo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra que permite usar Forma Etérea e cura doenças.'
 WHERE ID = 1744 AND ITEM = 'Periapto da Bruxa da Noite (Pedra-Coração)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Amuleto amaldiçoado que parece proteger contra detecção, mas deixa o usuário mais fácil de encontrar.'
 WHERE ID = 1745 AND ITEM = 'Amuleto da Localização Inevitável';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Armadura amaldiçoada que atrai os ataques à distância para quem a veste.'
 WHERE ID = 1746 AND ITEM = 'Armadura da Atração de Flechas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Armadura amaldiçoada que impõe penalidades e deixa o usuário em fúria descontrolada.'
 WHERE ID = 1747 AND ITEM = 'Armadura da Fúria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bolsa amaldiçoada que devora o que é colocado nela.'
 WHERE ID = 1748 AND ITEM = 'Bolsa Devoradora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Botas amaldiçoadas que fazem o usuário dançar sem parar quando em perigo.'
 WHERE ID = 1749 AND ITEM = 'Botas da Dança';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Braçadeiras amaldiçoadas que impõem penalidade na CA.'
 WHERE ID = 1750 AND ITEM = 'Braçadeiras da Vulnerabilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Vassoura amaldiçoada que ataca o usuário.'
 WHERE ID = 1751 AND ITEM = 'Vassoura do Ataque Animado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto amaldiçoado que envenena quem o veste.'
 WHERE ID = 1752 AND ITEM = 'Manto Venenoso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Bola de cristal amaldiçoada que hipnotiza o usuário.'
 WHERE ID = 1753 AND ITEM = 'Bola de Cristal Hipnótica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pó amaldiçoado que faz espirrar e sufocar.'
 WHERE ID = 1754 AND ITEM = 'Pó do Espirro e Sufocamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Frasco amaldiçoado que lança uma maldição em quem o abre.'
 WHERE ID = 1755 AND ITEM = 'Frasco das Maldições';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Luvas amaldiçoadas que deixam o usuário desajeitado, impondo penalidade na Destreza.'
 WHERE ID = 1756 AND ITEM = 'Luvas da Falta de Jeito';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manoplas amaldiçoadas que deixam o usuário desajeitado, impondo penalidade na Destreza.'
 WHERE ID = 1757 AND ITEM = 'Manoplas da Falta de Jeito';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Elmo amaldiçoado que muda a tendência de quem o usa.'
 WHERE ID = 1758 AND ITEM = 'Elmo da Tendência Oposta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Incenso amaldiçoado que faz o conjurador acreditar que suas magias estão maximizadas.'
 WHERE ID = 1759 AND ITEM = 'Incenso da Obsessão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Maça amaldiçoada que precisa ser banhada em sangue todos os dias.'
 WHERE ID = 1760 AND ITEM = 'Maça do Sangue';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Medalhão amaldiçoado que transmite os pensamentos do usuário a quem estiver perto.'
 WHERE ID = 1761 AND ITEM = 'Medalhão da Projeção de Pensamentos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Colar amaldiçoado que estrangula o usuário até a morte.'
 WHERE ID = 1762 AND ITEM = 'Colar do Estrangulamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Rede amaldiçoada que prende quem a usa.'
 WHERE ID = 1763 AND ITEM = 'Rede de Captura';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Periapto amaldiçoado que apodrece o usuário.'
 WHERE ID = 1764 AND ITEM = 'Periapto da Podridão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Poção amaldiçoada que envenena quem a bebe.'
 WHERE ID = 1765 AND ITEM = 'Poção de Envenenamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto amaldiçoado que reduz a Força e a Inteligência de quem o veste.'
 WHERE ID = 1766 AND ITEM = 'Manto da Impotência';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Manto amaldiçoado cheio de insetos que atormentam o usuário.'
 WHERE ID = 1767 AND ITEM = 'Manto dos Insetos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Anel amaldiçoado que impõe penalidades na Destreza e nas magias com componente gestual.'
 WHERE ID = 1768 AND ITEM = 'Anel da Falta de Jeito';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Escaravelho amaldiçoado que vira um besouro que mata o usuário.'
 WHERE ID = 1769 AND ITEM = 'Escaravelho da Morte';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Lança amaldiçoada que às vezes se volta contra quem a usa.'
 WHERE ID = 1770 AND ITEM = 'Lança Traiçoeira (Amaldiçoada)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Pedra amaldiçoada que fica pesada e não pode ser largada.'
 WHERE ID = 1771 AND ITEM = 'Pedra do Peso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Espada amaldiçoada que impõe -2 nas jogadas de ataque e de dano.'
 WHERE ID = 1772 AND ITEM = 'Espada -2 (Amaldiçoada)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Espada que leva o usuário a uma fúria berserker.'
 WHERE ID = 1773 AND ITEM = 'Espada da Fúria Berserker';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Grimório amaldiçoado que prejudica quem o lê.'
 WHERE ID = 1774 AND ITEM = 'Grimório Vazio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Fio de um colar de bolas de fogo.'
 WHERE ID = 1775 AND ITEM = 'Colar de Bolas de Fogo (Fio)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Shuriken +5 arremessada de um Manto das Estrelas.'
 WHERE ID = 1776 AND ITEM = 'Shuriken +5 do Manto das Estrelas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: livro cujas páginas contêm magias que o leitor pode conjurar.'
 WHERE ID = 1777 AND ITEM = 'Livro das Magias Infinitas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: baralho cujas cartas, ao serem tiradas, causam efeitos poderosos, bons ou terríveis.'
 WHERE ID = 1778 AND ITEM = 'Baralho das Múltiplas Coisas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: martelo de guerra +3 que, com manoplas e cinto, vira uma arma que mata gigantes.'
 WHERE ID = 1779 AND ITEM = 'Martelo dos Trovões';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: pedra que transforma metais comuns em prata e ouro e produz óleos da vida.'
 WHERE ID = 1780 AND ITEM = 'Pedra Filosofal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: globo de escuridão absoluta que destrói tudo o que toca.'
 WHERE ID = 1781 AND ITEM = 'Esfera da Aniquilação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: bordão +2 com muitas magias e capaz de absorver magias; pode explodir.'
 WHERE ID = 1782 AND ITEM = 'Cajado do Mago';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: talismã que permite a um clérigo bom destruir clérigos malignos.'
 WHERE ID = 1783 AND ITEM = 'Talismã do Bem Puro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: talismã que ajuda a controlar uma Esfera da Aniquilação.'
 WHERE ID = 1784 AND ITEM = 'Talismã da Esfera';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: talismã que concede desejos de forma relutante.'
 WHERE ID = 1785 AND ITEM = 'Talismã dos Desejos Relutantes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: talismã que permite a um clérigo mau destruir clérigos bons.'
 WHERE ID = 1786 AND ITEM = 'Talismã do Mal Supremo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: diamante que chora e geme; permite usar Invocar Criaturas.'
 WHERE ID = 1787 AND ITEM = 'Diamante Lamurioso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões negros e concede poderes de dragão.'
 WHERE ID = 1788 AND ITEM = 'Orbe dos Dragões (Negro)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões da sua cor e concede poderes de dragão.'
 WHERE ID = 1789 AND ITEM = 'Orbe dos Dragões (Azul)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões da sua cor e concede poderes de dragão.'
 WHERE ID = 1790 AND ITEM = 'Orbe dos Dragões (Latão)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões da sua cor e concede poderes de dragão.'
 WHERE ID = 1791 AND ITEM = 'Orbe dos Dragões (Bronze)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões da sua cor e concede poderes de dragão.'
 WHERE ID = 1792 AND ITEM = 'Orbe dos Dragões (Cobre)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões da sua cor e concede poderes de dragão.'
 WHERE ID = 1793 AND ITEM = 'Orbe dos Dragões (Ouro)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões da sua cor e concede poderes de dragão.'
 WHERE ID = 1794 AND ITEM = 'Orbe dos Dragões (Verde)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões da sua cor e concede poderes de dragão.'
 WHERE ID = 1795 AND ITEM = 'Orbe dos Dragões (Vermelho)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões da sua cor e concede poderes de dragão.'
 WHERE ID = 1797 AND ITEM = 'Orbe dos Dragões (Prata)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: orbe que controla dragões da sua cor e concede poderes de dragão.'
 WHERE ID = 1798 AND ITEM = 'Orbe dos Dragões (Branco)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: maça sagrada de um santo, com grandes poderes contra o mal.'
 WHERE ID = 1799 AND ITEM = 'Maça do Santo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: cajado de sombras que concede poderes de sombra.'
 WHERE ID = 1800 AND ITEM = 'Cajado das Sombras';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Artefato: escudo do sol, com poderes de luz e fogo.'
 WHERE ID = 1801 AND ITEM = 'Escudo do Sol';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Concede ao usuário as habilidades de ataque desarmado de um monge, como se tivesse cinco níveis de monge a mais.'
 WHERE ID = 1837 AND ITEM = 'Cinto do Monge';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
