// The viewer's own texts on the page, by id: the ones that no C++ table holds.
export const kTexts = Object.freeze({
    viewerName: 'Quadrel: живой просмотр',
    firstStep: 'Поверните фигуру клавишами A, S, Q, кнопками ниже или пальцем по картинке; ' +
        'щелчок по картинке — сценарий.',
    fullScreenEnter: 'во весь экран',
    fullScreenLeave: 'выйти из полноэкранного режима',
    showKeys: 'клавиши',
    hideKeys: 'скрыть клавиши',
    dragOne: 'пальцем по картинке',
    dragTwo: 'двумя пальцами',
    dragAcross: 'влево-вправо',
    dragAlong: 'вверх-вниз',
});
